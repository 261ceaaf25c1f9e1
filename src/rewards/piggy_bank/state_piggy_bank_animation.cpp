/*
 * Plays ten coins flying at the piggy bank, timed by delayed calls, while the stored amount is
 * already final. AddFill comes first: it stores the fill and leaves in filledFrom_ the number to
 * count from. OnEnter reads that to pick the run, and each coin is a routine of its own that takes
 * a pooled node, flies it and gives it back.
 */
#include "rewards/piggy_bank/state_piggy_bank_animation.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/core/g_pool_manager.h"
#include "rewards/piggy_bank/piggy_bank_controller.h"
#include "rewards/piggy_bank/piggy_bank_view.h"
#include "screens/state_manager.h"

namespace tessory {
namespace {

constexpr int kCoins = 10;
constexpr int kCoinValue = 5;
constexpr int kFill = kCoins * kCoinValue;
constexpr float kCoinInterval = 0.2f;
constexpr float kFlightSeconds = 0.8f;
// A coin is through the slot before its flight ends.
constexpr float kSlotSeconds = 0.65f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kShowSeconds = 3.2f;
constexpr Vec2 kFillArc{-100, 300};
constexpr Vec2 kBounceArc{0, 250};

// `arc` is how far the middle of the flight lies from the straight line.
Tween Fly(Node& coin, Vec2 to, Vec2 arc) {
  // From (350, 20) to (0, -20) the middle is (175, 0), and kFillArc lifts the waypoint to (75,
  // 300).
  return MoveLocalPath(coin, {(coin.LocalPosition() + to) / 2.f + arc, to}, kFlightSeconds);
}

}  // namespace

StatePiggyBankAnimation::StatePiggyBankAnimation(const PiggyBankView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<PiggyBankView>(view)) {}

// Defined here because the header only declares PiggyBankView, and unique_ptr needs the full type
// to delete it.
StatePiggyBankAnimation::~StatePiggyBankAnimation() = default;

// From 580 the bank stores 600 and filledFrom_ becomes 550, so ten steps of 5 end at exactly 600.
// The reset keeps a full bank from replaying an earlier fill.
void StatePiggyBankAnimation::AddFill() {
  filledFrom_.reset();
  if (PiggyBankController::IsFull()) return;
  PiggyBankController::IncreaseProgress(kFill);
  // A fill that reaches the cap counts up to it.
  filledFrom_ = PiggyBankController::GetPiggybankProgress() - kFill;
}

void StatePiggyBankAnimation::OnEnter(bool isAnim) {
  // No value stands for a full bank, so entering without AddFill would play the bounce.
  if (filledFrom_) {
    PlayAnimCoinToPiggy(*filledFrom_);
  } else {
    PlayAnimCoinToPiggyAndOut();
  }
  DelayedCall(*this, kShowSeconds, [] { StateManager::I().ExitPopUp(); });
  Fade(view_->group, 1, kFadeSeconds);
  GameState::OnEnter(isAnim);
}

void StatePiggyBankAnimation::OnExit(bool isAnim) {
  GameState::OnExit(isAnim);
  Fade(view_->group, 0, kFadeSeconds);
  StateManager::I().DisableShield();
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggy(int quantityFrom) {
  view_->piggyQuantity->SetNumber(quantityFrom);
  for (int i = 0; i < kCoins; ++i) {
    DelayedCall(*this, kCoinInterval * i, [this] { StartRoutine(CoinToPiggy()); });
    // The count runs apart from the flight: for i = 3 the coin leaves at 0.6 s and is counted at
    // 1.25 s, before its flight ends at 1.4 s.
    DelayedCall(*this, kCoinInterval * i + kSlotSeconds, [this, quantityFrom, i] {
      view_->piggyQuantity->SetNumber(quantityFrom + kCoinValue * (i + 1));
      Bump("PickCoin3");
    });
  }
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggyAndOut() {
  view_->piggyQuantity->SetText("FULL");
  for (int i = 0; i < kCoins; ++i) {
    DelayedCall(*this, kCoinInterval * i, [this] { StartRoutine(CoinToPiggyAndOut()); });
    DelayedCall(*this, kCoinInterval * i + kFlightSeconds, [this] { Bump("ButtonClick"); });
  }
}

Routine StatePiggyBankAnimation::CoinToPiggy() {
  Node& coin = SpawnCoin();
  co_await Fly(coin, PiggyBankView::kInsidePB, kFillArc).Ease(Ease::OutSine);
  GPoolManager::I().Despawn(&coin);
}

Routine StatePiggyBankAnimation::CoinToPiggyAndOut() {
  Node& coin = SpawnCoin();
  co_await Fly(coin, PiggyBankView::kOutsidePB, kBounceArc).Ease(Ease::InSine);
  co_await Fly(coin, PiggyBankView::kLeftBorder, kBounceArc);
  GPoolManager::I().Despawn(&coin);
}

Node& StatePiggyBankAnimation::SpawnCoin() const {
  // A pooled coin still has the place where its last flight ended, so scale and position are set
  // anew.
  Node& coin = *GPoolManager::I().Spawn(view_->coin);
  coin.SetParentKeepingLocal(*view_->coinEffectParent);
  return coin.SetLocalScale(1).SetLocalPosition(PiggyBankView::kRightBorder);
}

void StatePiggyBankAnimation::Bump(std::string_view sound) const {
  AudioManager::PlayEffect(sound);
  for (const Handle<Node>& part : {view_->front, view_->back, view_->coinTextHolder}) {
    // Coins come every 0.2 s. Finishing a running punch puts the part back at its rest scale, so
    // bumps can't add up.
    for (const Tween& running : TweensOf(part)) running.Complete();
    PunchScale(part, 0.06f, 0.15f, 1, 1);
  }
}

void AddPiggyBank(Node& scene) {
  Node& node = scene.AddChild("StatePiggyBankAnimation");
  node.Add<StatePiggyBankAnimation>(BuildPiggyBankView(node));
}

}  // namespace tessory
