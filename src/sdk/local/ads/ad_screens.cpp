/*
 * Builds the two full-screen ads around a tip from TipAt. BuildAd lays out the looping scene, the
 * texts and the ring, and returns handles to the parts that change later. CountDown drives the
 * ring and the number, and its end is where the two ads differ: a rewarded ad pays and then offers
 * a button, while an interstitial closes itself.
 */
#include "sdk/local/ads/ad_screens.h"

#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"
#include "sdk/local/ads/tip_play.h"
#include "sdk/local/overlay/overlay.h"

namespace tessory::sdk {
namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;
// The countdown pill and the button that replaces it are both placed here, so the swap happens on
// the spot.
constexpr Vec2 kFooterAt{0, -385};

// A tip acted out on a small board, with a ring that counts down below it.
struct AdView {
  Handle<Node> footer;
  Handle<Image> ring;
  Handle<Text> seconds;
  Handle<Text> caption;
};

AdView BuildAd(Overlay& overlay, size_t tipIndex, std::string caption) {
  kit::AddBackdrop(overlay.node()).node().SetSiblingIndex(1);
  Node& content = overlay.Content();
  const Tip& tip = TipAt(tipIndex);
  kit::AddCounter(content, art::icons::bulb, {{110, -50}, {150, 44}, anchor::kTopLeft})
      .text->SetText("AD");
  kit::AddText(content, tip.title, kit::Heading(52), {{0, 345}, {520, 70}});
  kit::AddBox(content, "Play", {{0, 55}}).Add<TipPlay>(tip);
  kit::AddText(content, tip.text, kit::Wrapped(kit::Outlined(30)), {{0, -262}, {500, 100}});

  Node& footer = kit::AddImage(content, art::ui::pill, {kFooterAt, {400, 72}}).node();
  Node& dial = kit::AddIcon(footer, art::ui::circle, {-160, 0}, 96).node();
  dial.Get<Image>()->SetColor(kit::kOutline);
  Image& ring = kit::AddIcon(dial, art::ui::ring, {0, 0}, 86);
  ring.SetColor(kit::kGold);
  ring.fillMethod = FillMethod::Radial360;
  ring.fillOrigin = FillOrigin::Top;
  return {footer, ring, kit::AddText(dial, "", kit::Light(42), {.size = {56, 56}}),
          kit::AddText(footer, std::move(caption), kit::Light(26), {{40, 0}, {284, 50}})};
}

// The time left runs from `seconds` down to 0, and the fill is its share of the whole. The number
// is rounded up: with 5 seconds, 4.2 left still shows 5, and 0 appears only at the end. The view
// is captured by value, so a caller may pass a temporary.
Tween CountDown(const AdView& view, float seconds) {
  view.seconds->SetNumber(static_cast<int>(seconds));
  return Animate(view.ring, seconds, 0, seconds, [view, seconds](float left) {
    view.ring->fillAmount = left / seconds;
    view.seconds->SetNumber(static_cast<int>(std::ceil(left)));
  });
}

void OfferReward(Overlay& overlay, const AdView& view) {
  view.footer->SetActive(false);
  const kit::PushButton collect =
      kit::AddButton(overlay.Content(), {"COLLECT", art::icons::gift}, {kFooterAt, {340, 100}});
  overlay.BindAccept(*collect);
  Scale(collect, 0.4f, 0.35f).From().Ease(Ease::OutBack);
  kit::AddParticles(overlay.Content(), kit::StarBurst(), kFooterAt).Play();
}

}  // namespace

void OpenRewardedAd(size_t tip, Action onEarned, Action onClosed) {
  Overlay& overlay = Overlay::Open("rewarded");
  const AdView view = BuildAd(overlay, tip, "Watch for your reward");
  overlay.BindClose(*kit::AddIconButton(overlay.Content(), art::icons::close,
                                        {{-56, -54}, {66, 70}, anchor::kTopRight}));
  const Tween countdown = CountDown(view, kRewardedSeconds)
                              .OnComplete([&overlay, view, onEarned = std::move(onEarned)] {
                                // The reward is paid as the countdown ends, before the button
                                // appears, so COLLECT itself pays nothing.
                                onEarned();
                                OfferReward(overlay, view);
                              });
  // Closing early has to kill the countdown, or its end would still pay and touch a closed
  // overlay. onClosed is called whether or not the reward was earned.
  overlay.onClosed = [countdown, onClosed = std::move(onClosed)] {
    countdown.Kill();
    onClosed();
  };
}

void OpenInterstitialAd(size_t tip, Action onClosed) {
  Overlay& overlay = Overlay::Open("interstitial");
  overlay.closable = false;
  overlay.onClosed = std::move(onClosed);
  CountDown(BuildAd(overlay, tip, "Back to your game"), kInterstitialSeconds)
      .OnComplete([&overlay] { overlay.Close(); });
}

}  // namespace tessory::sdk
