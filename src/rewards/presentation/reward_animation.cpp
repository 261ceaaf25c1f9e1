/*
 * Flies a copy of a won item's icon to a given center, shows its amount and closes with a
 * callback. PlayAnimationGetReward stops what was running, stores parameter_ and starts Present,
 * which sets up, flies and then either goes straight to ComleteAction or shows the claim buttons
 * and ends. In that case a button leads through Claim to ComleteAction, and Close finishes both
 * ways. stage_ holds the current routine, so that Interrupt can stop it at any stage.
 */
#include "rewards/presentation/reward_animation.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "rewards/presentation/reward_animation_view.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/ad_offers.h"
#include "screens/state_manager.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

constexpr float kOverlayAlpha = 0.75f;
constexpr float kLightAlpha = 0.86f;
constexpr float kLightTurnSeconds = 10;
constexpr int kPathResolution = 20;
constexpr float kCloseSeconds = 0.3f;
constexpr Vec2 kBonusStart{-200, 300};
constexpr Vec2 kBonusMiddle{140, 200};

}  // namespace

RewardAnimation::RewardAnimation(RewardAnimationView view)
    : view_(std::make_unique<RewardAnimationView>(std::move(view))) {}

RewardAnimation::~RewardAnimation() = default;

void RewardAnimation::Awake() {
  view_->btnClaim->OnClick("RewardAnimation.OnButtonClaimClicked",
                           [this] { OnButtonClaimClicked(); });
  view_->btnVideo->button()->OnClick("RewardAnimation.OnButtonClaimBonusClicked",
                                     [this] { OnButtonClaimBonusClicked(); });
}

// The canvas is on from SetUp until the end of Close, so a first showing isn't reported during its
// start delay.
bool RewardAnimation::IsShowing() const { return view_->canvas->IsEnabled(); }

// Reads parameter_.location for a chest, so parameter_ has to be set before.
float RewardAnimation::GetScale(std::string_view itemName, int itemKind) const {
  if (itemName == "Gift") return 2;
  if (itemName == "Chest") return parameter_.location == "spin_wheel" ? 1.55f : 1;
  if (itemName == "Prize" && itemKind == 1) return 1.3f;
  return itemName == "Prize" && itemKind == 2 ? 2 : 1;
}

void RewardAnimation::PlayAnimationGetReward(RewardAnimationParameter parameter,
                                             const IBaseItem& item, const Node& center) {
  Interrupt();
  parameter_ = std::move(parameter);
  center_ = center.LocalPosition();
  // Present keeps this pointer across its delay, so the item has to live until SetUp has copied
  // the icon.
  stage_ = StartRoutine(Present(&item));
}

void RewardAnimation::Interrupt() {
  stage_.Stop();
  node().ForEach<Graphic>([](Graphic& graphic) { KillAllTweens(graphic); });
  // Claim hangs the ending on this group's fade, so left alone it could start ComleteAction over a
  // new presentation.
  KillTweens(view_->canvasGroupButton);
  KillTweens(view_->amount);
  view_->canvasGroupButton->alpha = 0;
  view_->canvasGroupButton->blocksRaycasts = false;
}

Routine RewardAnimation::Present(const IBaseItem* item) {
  if (parameter_.delay != 0) co_await Seconds(parameter_.delay);
  const float scale = GetScale(item->GetName(), item->GetItemType());
  view_->btnVideo->SetUpPolling(parameter_.willShowClaim);
  SetUp(*item, scale);
  if (!parameter_.isEmpty) ShowLight();
  AudioManager::PlayEffect(parameter_.isEmpty ? "lose_orchestral" : "win2");
  co_await Fly(scale);
  if (parameter_.willShowClaim) {
    co_await OfferClaim();
  } else {
    co_await ComleteAction(false);
  }
}

void RewardAnimation::SetUp(const IBaseItem& item, float scale) {
  view_->canvas->SetEnabled(true);
  view_->imageOverlay->SetAlpha(0);
  Fade(view_->imageOverlay, kOverlayAlpha, 0.2f);
  view_->shade->SetAlpha(0);
  Fade(view_->shade, 1, 0.2f);

  // A bonus opens with the item's own quantity, and PlayBonusStage later raises it to the full
  // value.
  view_->txtRewardEffect->SetNumber(parameter_.isBonus ? item.GetQuantity() : parameter_.value);
  view_->amountCoin->SetActive(parameter_.isCoins);
  view_->amount->alpha = 0;
  // The inverse of the item's scale: a gift with scale 2 gets 0.5.
  view_->amount->node().SetLocalScale(1 / scale);

  const Node& icon = item.GetRectTransformIcon();
  Image& copy = *view_->imgClonedIcon;
  copy.SetSprite(item.GetImageIcon().sprite());
  copy.SetAlpha(1);
  copy.node().SetLocalScale(icon.LocalScale()).SetSize(icon.Size()).SetPivot(icon.Pivot());
  // Set after size and pivot, since the position is that of the pivot.
  copy.node().SetPosition(icon.Position());
  view_->imgLight->SetAlpha(0);
}

void RewardAnimation::ShowLight() {
  Image& light = *view_->imgLight;
  light.node().SetLocalPosition(center_).SetLocalScale(2);
  RotateBy(light, 360, kLightTurnSeconds).Loops(kForever, Loop::Incremental);
  // The stars start with the light's fade, after 0.5 s, and loop only when the claim buttons will
  // keep the screen open.
  Fade(light, kLightAlpha, 0.2f).Delay(0.5f).OnStart([this] {
    ParticleSystem& stars = *view_->particleTwinkleStart;
    stars.node().SetLocalPosition(center_);
    stars.settings.looping = parameter_.willShowClaim;
    stars.Play();
  });
}

Routine RewardAnimation::Fly(float scale) {
  Node& copy = view_->imgClonedIcon->node();
  const Tween growing = Scale(copy, 2 * scale, 0.4f);
  const Tween flight =
      MoveLocalPath(copy, {parameter_.middlePoint, center_}, 0.6f, kPathResolution);
  flight.Ease(Ease::InOutQuad).OnWaypoint([&copy, growing, scale](int point) {
    if (point != 0) return;
    // Two tweens must not drive one scale. For scale 1.3 the copy was heading for 2.6 and now goes
    // on to 2.86.
    growing.Kill();
    Scale(copy, 2.2f * scale, 0.2f);
  });
  co_await flight;
}

Routine RewardAnimation::OfferClaim() {
  Fade(view_->amount, 1, 0.1f);
  co_await Fade(view_->canvasGroupButton, 1, 0.3f);
  StateManager::I().DisableShield();
  // Also the sign that an answer is still awaited: Claim goes ahead only while it is true.
  view_->canvasGroupButton->blocksRaycasts = true;
}

void RewardAnimation::OnButtonClaimClicked() { Claim(false); }

void RewardAnimation::OnButtonClaimBonusClicked() {
  // Logged at the press, and only when a video is available; the claim itself waits for the
  // offer's callback.
  if (AdsManager::I().IsRewardAvailable()) TrackDoubleVideo();
  OfferVideo(GetParameter(parameter_.location), [this] { Claim(true); });
}

void RewardAnimation::TrackDoubleVideo() const {
  if (parameter_.location == "daily_goal") GameEventLog::TrackWatchRV("rv_btn_dailyg_x2");
  if (parameter_.location != "spin_wheel") return;
  GameEventLog::TrackSpin(StateSpinwheel::I().EventName("stop_x2"));
}

void RewardAnimation::Claim(bool claimedDouble) {
  // Only the first answer counts, also when a video reports after it.
  if (!std::exchange(view_->canvasGroupButton->blocksRaycasts, false)) return;
  const Action payDouble = std::exchange(parameter_.payDouble, {});
  // Paid before the fade starts, so an interrupted animation can't lose it.
  if (claimedDouble && payDouble) payDouble();
  view_->btnVideo->SetUpPolling(false);
  Fade(view_->canvasGroupButton, 0, 0.3f).OnComplete([this, claimedDouble] {
    RunOnce(onCompletedAnimation);
    GameEventLog::TrackClaim(claimedDouble, parameter_.location);
    stage_ = StartRoutine(ComleteAction(claimedDouble));
  });
}

Routine RewardAnimation::ComleteAction(bool claimedDouble) {
  if (parameter_.isEmpty) {
    co_await RealSeconds(1.5f);
    StateManager::I().DisableShield();
    co_return co_await Close(0, false);
  }
  co_await Fade(view_->amount, 1, 0.2f);
  // With value 50, a doubled claim raises the number to 100 and reports 100. A bonus wins over
  // doubling and reports 50.
  int amount = parameter_.value;
  if (parameter_.isBonus) {
    co_await PlayBonusStage();
  } else if (claimedDouble) {
    amount *= 2;
    RaiseAmountTo(amount);
  }
  // The amount is fully visible by now, so this only holds it for 0.8 s.
  co_await Fade(view_->amount, 1, 0.8f);
  co_await Close(amount, claimedDouble);
}

Routine RewardAnimation::PlayBonusStage() {
  Node& badge = *view_->rectBonus;
  badge.SetLocalPosition(kBonusStart).SetLocalScale(1).SetActive(true);
  Scale(badge, 2, 0.5f);
  const Tween flight = MoveLocalPath(badge, {kBonusMiddle, center_}, 0.4f, kPathResolution);
  co_await flight;
  // Runs alongside the move below, with the same delay and length, and the number rises once the
  // move is done.
  Scale(badge, 0.5f, 0.2f).Delay(1);
  co_await Move(badge, view_->txtRewardEffect->node().WorldRect().Center(), 0.2f).Delay(1);
  RaiseAmountTo(parameter_.value);
  badge.SetActive(false);
}

void RewardAnimation::RaiseAmountTo(int amount) {
  view_->txtRewardEffect->SetNumber(amount);
  view_->particleBonus->node().SetPosition(view_->txtRewardEffect->node().WorldRect().Center());
  view_->particleBonus->Play();
  AudioManager::PlayEffect("Matching5");
}

Routine RewardAnimation::Close(int amount, bool claimedDouble) {
  view_->particleTwinkleStart->Stop();
  Scale(view_->imgLight, 0, kCloseSeconds);
  Scale(view_->imgClonedIcon, 0, kCloseSeconds).Ease(Ease::InBack);
  Fade(view_->imgClonedIcon, 0, kCloseSeconds).Ease(Ease::InBack);
  Fade(view_->amount, 0, kCloseSeconds);
  Fade(view_->shade, 0, kCloseSeconds);
  const Tween fading = Fade(view_->imageOverlay, 0, kCloseSeconds);
  // Taken out first, so it runs once. It gets the final amount as the fades begin, not after them.
  if (const auto callback = std::exchange(parameter_.callback, {})) callback(amount, claimedDouble);

  co_await fading;
  // The light's turn loops for ever and wouldn't end by itself.
  KillTweens(view_->imgLight->node());
  view_->particleTwinkleStart->Clear();
  view_->canvas->SetEnabled(false);
}

void AddRewardAnimation(Node& scene) {
  Node& node = scene.AddChild("RewardAnimation");
  node.Add<RewardAnimation>(BuildRewardAnimationView(node));
}

}  // namespace tessory
