/*
 * Stages the compliment from opening to hand-over. OnEnter hides the content and defers to Open,
 * which has InitUI reset the parts that Celebrate then brings in, along with a record sheet,
 * confetti or neither. The next button starts Close, which fades the parts, sends off a goal block
 * and loads "GetReward"; Hide clears up once the overlay has faded. The flags in the header choose
 * layout, text and sound throughout, so they must be set before the screen opens and stay put
 * until it closes.
 */
#include "screens/compliment/compliment.h"

#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "screens/compliment/compliment_view.h"
#include "screens/state_manager.h"
#include "screens/widgets/sunburst.h"
#include "screens/widgets/ui_block.h"
#include "sdk/game_service.h"
#include "sdk/services.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// What differs between the two layouts. With records, the block moves up from 108 to 241.8 and the
// button down from -173.8 to -228, which makes room for the sheet between them.
struct Staging {
  float glowSize, nextY, blockY, praiseY, praiseSize;
  // Until the button, and any sheet of records, fades in.
  float buttonDelay;
};
constexpr Staging kPlainLayout{245, -173.8f, 108, 242, 73.64f, 0.2f};
constexpr Staging kRecordsLayout{210, -228, 241.8f, 343, 60, 1.5f};

constexpr float kOverlayAlpha = 0.7451f;
constexpr float kOverlaySeconds = Constant::ANIMATION_DURATION / 2;
constexpr float kOpeningDelay = 0.25f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kSheetSeconds = 0.2f;
constexpr float kLightTurnSeconds = 6.5f;
constexpr float kBlockFontSize = 68.7f;
constexpr int kSecondsPerHour = 3600;

bool IsSignedIn() { return PerRun<sdk::Services>().gameService->IsAuthenticated(); }

// The leaderboard may lag behind the player's own record. -1 stands for none.
int WorldRecordSeconds(int startIndex, int ownBest) {
  if (!IsSignedIn()) return -1;
  const GooglePlayerServiceMgr& boards = GooglePlayerServiceMgr::I();
  const std::array times{boards.bestTimeE, boards.bestTimeJ, boards.bestTimeO};
  // Board times count kFactor to the second, so the player's seconds are scaled up before the
  // smaller, faster time is taken. The factor is 64-bit, which keeps the product from overflowing
  // an int. If the player has 90 s and the board 95 s, the answer is 90.
  constexpr int64_t kFactor = GooglePlayerServiceMgr::TIME_FACTOR;
  // A startIndex outside 0 to 2 makes at() throw.
  return static_cast<int>(std::min(times.at(startIndex), ownBest * kFactor) / kFactor);
}

int64_t WorldRecordCount(int64_t ownBest) {
  const int64_t record = IsSignedIn() ? GooglePlayerServiceMgr::I().bestNumOfBlockMax : -1;
  // More is better here, so the larger wins: a board of 4 and an own best of 6 give 6. A board
  // value of 0 or less is passed on as it is, and ShowGoalBlockCounts shows it as "--".
  return record > 0 ? std::max(record, ownBest) : record;
}

std::string Times(int64_t count) { return std::to_string(count) + "x"; }

void FadeIn(const RecordSheet& sheet) {
  sheet.group->SetActive(true);
  Fade(sheet.group, 1, kSheetSeconds).Delay(kRecordsLayout.buttonDelay);
}

}  // namespace

Compliment::Compliment(const ComplimentView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<ComplimentView>(view)) {
  view.next->OnClick("Compliment.OnButtonNextClicked", [this] { OnButtonNextClicked(); });
  PanelBlock().SetAnchoredY(kPlainLayout.blockY);
}

// Defined where ComplimentView is complete, as the unique_ptr needs that to delete it; the header
// only declares the type.
Compliment::~Compliment() = default;

Node& Compliment::PanelBlock() const { return *view_->panelBlock; }

void Compliment::UpdatePanelBlockPositionWhenReachMaxBlock() {
  // Makes the same choice as InitUI, so the record flags must be set before this call, or the
  // block stands at the other layout's height.
  PanelBlock().SetAnchoredY((ShowsRecords() ? kRecordsLayout : kPlainLayout).blockY);
}

void Compliment::PlayParticleFireWork() {
  view_->firework->SetActive(true);
  view_->firework->Clear();
  view_->firework->Play();
}

void Compliment::UpdateTheme() {
  const int goal = Constant::Live().HIGHEST_NUMBER_CAN_REACH;
  SkinManager& skins = SkinManager::I();
  for (const RecordSheet* sheet : {&view_->bestTime, &view_->blockCount}) {
    sheet->goalBlock->SetText(skins.GetBlockSprite(goal - 1), std::to_string(goal),
                              skins.GetTextColor(goal - 1));
  }
}

void Compliment::OnEnter(bool isAnim) {
  GameData::CheckResetTodayComplimentCount();
  GameData::AddTodayComplimentShowCount();
  view_->group->alpha = 0;
  DelayedCall(*this, 0, [this, isAnim] { Open(isAnim); });
}

void Compliment::Open(bool isAnim) {
  PostEvent(EventID::OnStateChanged, State::Compliment);
  canvas().SetEnabled(true);
  canPlaySound = false;
  view_->group->alpha = 1;
  view_->block->SetValue(Board::I().HighestNumber(), kBlockFontSize);
  view_->canvasChild->SetEnabled(true);
  InitUI();
  KeepTurning(view_->light, -360, kLightTurnSeconds);
  GameState::OnEnter(isAnim);
  // Just one path celebrates. A plain screen waits here for PlayAnimIn's overlay fade to end,
  // while with records InitUI has already scheduled Celebrate after kOpeningDelay, without waiting
  // for the fade.
  callbackAfterIn = [this] {
    if (!ShowsRecords()) Celebrate();
  };
}

void Compliment::InitUI() {
  const ComplimentView& view = *view_;
  const Staging& layout = ShowsRecords() ? kRecordsLayout : kPlainLayout;
  view.glow->SetSize({layout.glowSize, layout.glowSize}).SetLocalScale(0);
  view.block->node().SetLocalScale(0);
  view.panelBlock->SetAnchoredY(layout.blockY);
  view.light->SetColor(kBlack.WithAlpha(0));
  view.nextGroup->alpha = 0;
  view.nextGroup->interactable = false;
  view.nextGroup->node().SetAnchoredY(layout.nextY);
  view.praise->node().SetAnchoredY(layout.praiseY).SetLocalScale(0);
  view.praise->SetFontSize(layout.praiseSize);
  view.praise->SetText(ShowsRecords() ? "Congratulation!"
                                      : EffectRng().Pick(Constant::PRAISE_TEXTS));
  for (const RecordSheet* sheet : {&view.bestTime, &view.blockCount}) {
    sheet->group->alpha = 0;
    sheet->group->SetActive(false);
  }
  if (ShowsRecords()) CallAfter(kOpeningDelay, [this] { Celebrate(); });
}

void Compliment::PlayAnimIn() {
  Fade(view_->overlay, kOverlayAlpha, kOverlaySeconds).Delay(kOpeningDelay).OnComplete([this] {
    CallCallbackAfterIn();
  });
}

void Compliment::PlayAnimOut() {
  Fade(view_->overlay, 0, kOverlaySeconds).OnComplete([this] { CallCallbackAfterOut(); });
}

void Compliment::Celebrate() {
  const ComplimentView& view = *view_;
  view.praise->SetActive(true);
  Scale(view.praise, 1, 0.2f).Ease(Ease::OutBack);
  AudioManager::PlayEffect(IsForGoalBlock() ? "YouWin" : "Decide");
  // With records this block keeps the scale of 0 from InitUI, as the goal block itself flies to
  // the place.
  if (!ShowsRecords()) Scale(view.block, 1, 0.3f).Ease(Ease::OutBack);
  Scale(view.glow, 0.95f, 0.3f).Ease(Ease::OutBack).Delay(0.1f);
  Tint(view.light, kWhite, kFadeSeconds);
  Fade(view.nextGroup, 1, kFadeSeconds)
      .Delay((ShowsRecords() ? kRecordsLayout : kPlainLayout).buttonDelay)
      .OnStart([this] { view_->nextGroup->interactable = true; });

  // The order matters: with both record flags set, the times win over the counts. The first
  // unlimited number gets the "YouWin" sound but no sheet, and only an ordinary milestone goes on
  // to vibration and confetti.
  if (isComplimentFirstZ) return ShowBestTimes();
  if (isCompliment5xBlockMax) return ShowGoalBlockCounts();
  if (isComplimentFirstUnlimitNumber) return;
  Utilities::VibrateWeak();
  AudioManager::PlayEffect("ConfettiCannons", 0.1f);
  view.confettiCannon->Play();
}

void Compliment::ShowBestTimes() {
  const RecordSheet& sheet = view_->bestTime;
  const int startIndex = GameData::GetIdxStartFrom();
  const int best = GameData::GetBestTimeToGetBlockMax(startIndex);
  const int record = WorldRecordSeconds(startIndex, best);
  sheet.current->SetText(Utilities::GetFormattedTime(GameManager::I().bestTimeToGetBlockMax));
  sheet.best->SetText(Utilities::GetFormattedTime(best));
  sheet.worldRecord->SetText(Utilities::GetFormattedTime(record));
  if (record > 0) sheet.worldRecordTitle->SetFontSize(record > kSecondsPerHour ? 27 : 32.5f);
  FadeIn(sheet);
}

void Compliment::ShowGoalBlockCounts() {
  const RecordSheet& sheet = view_->blockCount;
  const int best = GameData::GetHighestBlockMax();
  const int64_t record = WorldRecordCount(best);
  sheet.current->SetText(Times(GameManager::I().numBlockMax));
  sheet.best->SetText(Times(best));
  sheet.worldRecord->SetText(record > 0 ? Times(record) : "--");
  FadeIn(sheet);
}

void Compliment::OnButtonNextClicked() { StartRoutine(Close()); }

Routine Compliment::Close() {
  StateManager::I().EnableShield();
  view_->nextGroup->interactable = false;
  FadeAway();
  // The time FadeAway needs: the block ends at 0.15 + 0.3 and a sheet at 0.25 + 0.2 seconds.
  co_await Seconds(0.45f);
  if (IsForGoalBlock() && blockZ) SendGoalBlockToHolder();
  if (ShowsRecords()) co_await RealSeconds(1);
  // Set before the state changes, since PlayAnimOut's fade runs it at its end.
  callbackAfterOut = [this] { Hide(); };
  StateManager::I().LoadNextState("GetReward");
}

void Compliment::FadeAway() {
  constexpr float kDelay = 0.15f;
  const ComplimentView& view = *view_;
  Scale(view.praise, 0, 0.2f).Ease(Ease::InBack).Delay(kDelay).OnComplete([this] {
    view_->praise->SetActive(false);
  });
  Scale(view.block, 0, 0.3f).Ease(Ease::InBack).Delay(kDelay);
  Scale(view.glow, 0, 0.3f).Ease(Ease::InBack).Delay(kDelay);
  Fade(view.light, 0, kFadeSeconds).Delay(kDelay);
  Fade(view.nextGroup, 0, kFadeSeconds).Delay(kDelay);
  view.firework->Stop();
  for (const Handle<CanvasGroup>& sheet : {view.bestTime.group, view.blockCount.group}) {
    // The handle is captured by copy, because the braced list that the loop reads is gone by the
    // time the fade completes.
    Fade(sheet, 0, kSheetSeconds).Delay(0.25f).OnComplete([sheet] { sheet->SetActive(false); });
  }
}

void Compliment::SendGoalBlockToHolder() {
  if (isComplimentFirstZ && !isCompliment5xBlockMax && !GameData::IsEndlessModeUnlocked()) {
    GameData::UnlockEndlessMode();
    GameData::Flags().willShowPopupNoti = true;
  }
  // Empties blockZ as it takes the block, so a later Close cannot send the same one again.
  std::exchange(blockZ, nullptr)->DoAnimMoveToHolder(StateGame::I().zBlockUI->Position(), 0);
}

void Compliment::Hide() {
  // The unlimited block flies to the panel before the screen opens and places it.
  PanelBlock().SetAnchoredY(kPlainLayout.blockY);
  view_->firework->SetActive(false);
  view_->confettiCannon->Clear();
  isCompliment5xBlockMax = false;
  isComplimentFirstUnlimitNumber = false;
  // Open starts a new turn each time, so the old one ends here.
  KillTweens(view_->light->node());
  canvas().SetEnabled(false);
  view_->canvasChild->SetEnabled(false);
}

}  // namespace tessory
