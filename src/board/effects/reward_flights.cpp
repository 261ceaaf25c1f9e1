#include "board/effects/reward_flights.h"

#include "art/icons.h"
#include "board/block.h"
#include "board/board.h"
#include "board/effects/board_effects.h"
#include "cosmetics/packages/button_package.h"
#include "cosmetics/packages/packages.h"
#include "engine/gfx/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/screen_scale.h"
#include "foundation/util/utilities.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "screens/state_manager.h"
#include "session/boosters/panel_new_block_appear.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kSecondCoinDelay = 0.15f;
constexpr float kPauseBeforePackages = 0.5f;
// A reward leaves at its badge's size, swells, and shrinks on its way.
constexpr float kStartSize = 0.33f;
constexpr float kSwollenSize = kStartSize * 0.135f / 0.037f;
constexpr float kEndSize = kSwollenSize / 3;

Template RewardTemplate(const char* name, Sprite icon) {
  return {name, [icon](Node& node) {
            node.SetSize({1, 1}).Add<Image>(icon).sorting = sorting::kFlyingReward;
          }};
}

void Bump(Node& target) {
  for (const Tween& running : TweensOf(target)) running.Complete();
  Sequence(target)
      .Append(Scale(target, Constant::COIN_EFFECT_SCALE, 0.01f))
      .Append(Scale(target, 1, 0.1f));
}

}  // namespace

RewardFlights::RewardFlights(BoardEffects& effects)
    : effects_(effects),
      coin_(RewardTemplate("Coin", art::icons::coin)),
      spinWheel_(RewardTemplate("SpinWheelTag", art::icons::wheel)),
      key_(RewardTemplate("Key", art::icons::key)) {}

void RewardFlights::PayOut(Block& first, Block& second) {
  float coinWait = 0;
  for (Block* block : {&first, &second}) {
    const BlockRewards rewards = block->Rewards();
    const Vec2 start = block->GetTagPosition();
    block->SetRewards({});
    if (rewards.coin) StartRoutine(SpawnCoin(start, std::exchange(coinWait, kSecondCoinDelay)));
    if (rewards.spinWheel) {
      // The merged block keeps it in the saved game while its button is there to be used.
      Board::I().KeepTagOn(second);
      StartRoutine(SpawnSpinWheel(start));
    }
    if (rewards.key) {
      // The merged block keeps it in the saved game until its free unlock is used.
      Board::I().KeepKeyOn(second);
      StartRoutine(SpawnKey(start));
    }
  }
}

Routine RewardFlights::SpawnCoin(Vec2 start, float wait) {
  GameData::AddCoin(1);
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), /*updateUI=*/false);
  if (wait > 0) co_await Seconds(wait);

  const Handle<Node> counter = StateGame::I().transformCoin;
  co_await Fly(coin_, start, counter);
  effects_.SpawnCoinBurst(counter->Position());
  AudioManager::PlayEffect("collect_coin");
  Utilities::VibrateWeak();
}

Routine RewardFlights::SpawnSpinWheel(Vec2 start) {
  ButtonCountDownSpinWheel& button = ButtonCountDownSpinWheel::I();
  co_await Fly(spinWheel_, start, button.rectIcon());
  button.runUpdate = true;
  button.Show();
  effects_.SpawnFlare(button.rectIcon().Position());
  AudioManager::PlayEffect("ZMoveToHolder");
}

Routine RewardFlights::SpawnKey(Vec2 start) {
  PostEvent(EventID::OnStateChanged, State::Packages);
  StateManager::I().EnableShield();
  Board::I().keyOnBoard = false;
  Packages::I().willOpenPackageBlock = true;
  AudioManager::PlayEffect("MakeZ");

  ButtonPackage& button = ButtonPackage::I();
  co_await Fly(key_, start, button.Rect());
  button.Show();
  GameData::SetDidShowButtonPackage();
  StateGame::I().UpdateUIButtonBottom();
  effects_.SpawnFlare(button.Rect().Position());
  AudioManager::PlayEffect("ZMoveToHolder");
  button.PlayAnimationBounce();
  co_await ShowPackage();
}

Routine RewardFlights::ShowPackage() {
  Packages::I().openFrom = "Play";
  PostEvent(EventID::OnSaveGame);
  co_await RealSeconds(kPauseBeforePackages);
  // A screen that a turn asked for meanwhile, such as a compliment, goes first: this request would
  // cut into it, or be dropped as it leaves, and the key would never arrive.
  // So does the first joined blocks' panel, whose lifted blocks would stand above them.
  StateManager& screens = StateManager::I();
  co_await Until(
      [&screens] { return screens.IsGameFree() && !PanelNewBlockAppear::I().IsShowing(); });
  // The state is theirs again: that screen, or that panel, has set its own meanwhile.
  PostEvent(EventID::OnStateChanged, State::Packages);
  screens.LoadNextState("Package");
}

Routine RewardFlights::Fly(Template reward, Vec2 start, Handle<Node> target) {
  const float ratio = ScreenScale::RatioScale();
  Node& flyer = GPoolManager::I().Spawn(reward)->SetPosition(start);
  flyer.SetLocalScale(kStartSize * ratio);
  Scale(flyer, kSwollenSize * ratio, 0.3f);
  Scale(flyer, kEndSize * ratio, 0.8f).Delay(0.3f);
  co_await Move(flyer, target->Position(), 1).Ease(Ease::InBack);

  KillTweens(flyer);
  GPoolManager::I().Despawn(&flyer);
  Bump(*target);
  GameManager::I().UpdateUICoin();
}

}  // namespace tessory
