#include "screens/share/game_over_share_social.h"

#include <future>
#include <utility>

#include "engine/core/device.h"
#include "engine/gfx/renderer.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "platform/image/bitmap.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "screens/state_manager.h"
#include "screens/widgets/ui_block.h"
#include "sdk/alerts.h"
#include "sdk/services.h"
#include "sdk/share_sheet.h"
#include "session/game_manager.h"
#include "session/game_over/state_end.h"

namespace tessory {
namespace {

// Encoding the card takes far longer than a frame, so it runs aside for this many frames; a slower
// device then finishes it in the next. A fixed count keeps a seeded game the same on every machine.
constexpr int kSaveFrames = 12;

bool SavePicture(const platform::Bitmap& picture, const std::string& path) {
  const platform::FileResult saved = picture.SavePng(path);
  if (!saved) Log::Error("{}", saved.error);
  return static_cast<bool>(saved);
}

}  // namespace

Template GameOverShareSocial::MakeTemplate() {
  return {"GameOverShareSocial",
          [](Node& node) { node.Add<GameOverShareSocial>(BuildShareCardView(node)); }};
}

void GameOverShareSocial::SetBlock(int value) {
  view_.uiBlock->SetValue(value, 60);
  view_.imgCrown->SetActive(value == Constant::Live().HIGHEST_NUMBER_CAN_REACH);
}

void GameOverShareSocial::SetText(int64_t score, int numBlockMax, int highestNumber) {
  const bool endless = GameManager::I().currentMode == Mode::Endless;
  view_.txtScore->SetNumber(score);
  view_.txtNumBlockMax->SetNumber(numBlockMax);
  view_.uIBlockGameover->SetValue(endless ? highestNumber
                                          : Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  view_.txtNumBlockMax->SetActive(!endless);
  view_.txtSign->SetActive(!endless);
  view_.txtTitleHighestNumber->SetActive(endless);
  view_.imgCrownGameover->SetActive(endless);
  StartRoutine(CaptureAndShare(view_.panelScore));
}

void GameOverShareSocial::SetText(std::string_view time, std::string_view bestTime,
                                  std::string_view worldRecord) {
  view_.panelBestTimeGetBlockMax.titles.back()->SetFontSize(worldRecord.size() < 6 ? 32.5f : 27);
  ShareRecords(view_.panelBestTimeGetBlockMax, {time, bestTime, worldRecord});
}

void GameOverShareSocial::SetText2(std::string_view count, std::string_view bestCount,
                                   std::string_view worldRecord) {
  ShareRecords(view_.panelNumBlockMax, {count, bestCount, worldRecord});
}

void GameOverShareSocial::SetText(std::string_view text) {
  view_.txtShareText->SetText(text);
  StartRoutine(CaptureAndShare(view_.txtShareText->node()));
}

void GameOverShareSocial::ShareRecords(const ShareCardView::Records& records,
                                       std::array<std::string_view, 3> values) {
  for (size_t i = 0; i < values.size(); ++i) records.values[i]->SetText(values[i]);
  StartRoutine(CaptureAndShare(records.root));
}

Routine GameOverShareSocial::CaptureAndShare(Handle<Node> layout) {
  const std::string path = Device().files.DataPath("screenshot.png");
  StateEnd& end = StateEnd::I();
  if (end.isSavingShareScreenShot) co_return;
  if (!end.JustPressShareScreenShot) {
    HoldEndScreen();
    view_.ShowOnly(*layout);
    co_await EndOfFrame();
    std::future<bool> saved = std::async(std::launch::async, SavePicture, Capture(), path);
    for (int frame = 0; frame < kSaveFrames; ++frame) co_await NextFrame();
    end.JustPressShareScreenShot = saved.get();
    LetGoOfEndScreen();
  }
  const bool isSaved = end.JustPressShareScreenShot;
  const sdk::Services& services = PerRun<sdk::Services>();
  if (isSaved) {
    services.shareSheet->Share(path, std::string(Constant::HASHTAG));
  } else {
    services.alerts->Show("Can't share", "The picture could not be saved on this device.", "OK");
  }
}

platform::Bitmap GameOverShareSocial::Capture() {
  Node& clonedBlockHolder = view_.CopyBoard();
  platform::Bitmap picture =
      PerRun<Renderer>().Capture(*view_.card, kShareCardSize.x, kShareCardSize.y);
  clonedBlockHolder.Destroy();
  return picture;
}

// While the picture is made, the shield holds the end screen's buttons and the back key, as during
// a switch: a tap would switch screens under the sheet. The sheet, or the alert, covers the game in
// the step that lets go.
void GameOverShareSocial::HoldEndScreen() {
  isSaving_ = true;
  StateEnd::I().isSavingShareScreenShot = true;
  StateManager::I().EnableShield();
}

void GameOverShareSocial::LetGoOfEndScreen() {
  if (!std::exchange(isSaving_, false)) return;
  StateEnd::I().isSavingShareScreenShot = false;
  StateManager::I().DisableShield();
}

// A card that goes back to its pool stops its routine, which is only gone at the end of a frame:
// the end screen is let go at once.
void GameOverShareSocial::OnDisable() { LetGoOfEndScreen(); }

void GameOverShareSocial::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) GPoolManager::I().Despawn(&node());
}

// The return would end a picture cut short by the player's leaving anyway. Ended now, its shield
// does not outlast the absence, which the return Home after a long one would wait for.
void GameOverShareSocial::OnApplicationPause(bool paused) {
  if (paused && isSaving_) GPoolManager::I().Despawn(&node());
}

}  // namespace tessory
