/*
 * Sizes the frame behind the ad banner and runs the notice shown when there is no connection.
 * AddBannerCalculator builds the nodes and hands them to the component, whose Start then sets the
 * frame's height and shows it. Until a banner loads, a placeholder stands in the frame;
 * OnBannerLoaded hides that and leaves the frame.
 */
#include "services/ads/banner_calculator.h"

#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "foundation/sorting_layers.h"
#include "foundation/ui/screen_scale.h"
#include "platform/system.h"
#include "services/ads/ads_manager.h"

namespace tessory {
namespace {

// In density-independent units, of which an inch has 160.
constexpr float kPhoneBanner = 60, kTabletBanner = 107, kUnitsPerInch = 160;
constexpr float kNoticeFade = 0.3f, kNoticeSeconds = 5;

}  // namespace

void BannerCalculator::Start() {
  Calculate();
  ShowBannerBackgroud();
}

// A phone at 320 dpi gives 320 * 60 / 160 = 120 pixels.
float BannerCalculator::FrameHeight(float dpi, bool isTablet) {
  return dpi * (isTablet ? kTabletBanner : kPhoneBanner) / kUnitsPerInch;
}

// The layouts leave one fixed strip for the banner, and a taller frame would cover their buttons.
void BannerCalculator::Calculate() {
  const float pixels = FrameHeight(Device().system.Dpi(), ScreenScale::IsTablet());
  // Pixels become canvas units: 120 pixels on a screen 2560 high, under a node 1280 high, make 60.
  const float height = pixels * node().Size().y / MainCamera().ScreenPixels().y;
  view_.BannerBackground->SetSize({0, std::fmin(height, kit::kBannerHeight)});
}

void BannerCalculator::OnBannerLoaded() {
  // Does nothing in a scene without a calculator.
  if (BannerCalculator* calculator = Find()) calculator->HideNoInternetBanner();
}

void BannerCalculator::CheckAndShowTop() {
  if (!AdsManager::HasInternet()) ShowTop();
}

void BannerCalculator::ShowTop() {
  // Stops the fades of an earlier notice, whose delayed fade-out would otherwise hide this one
  // early.
  KillTweens(view_.Top);
  view_.Top->alpha = 0;
  view_.Top->SetActive(true);
  Fade(view_.Top, 1, kNoticeFade);
  Fade(view_.Top, 0, kNoticeFade).Delay(kNoticeSeconds);
}

void BannerCalculator::HideTop() {
  KillTweens(view_.Top);
  view_.Top->SetActive(false);
}

void AddBannerCalculator(Node& scene) {
  Node& node = scene.AddChild("BannerCalculator");
  kit::AddCanvas(node, sorting::kBannerFrame);

  Image& frame = kit::AddDim(node, 0.72f);
  // Lets touches pass through the frame.
  frame.raycastTarget = false;
  frame.node().SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kBottom);
  Image& placeholder = kit::AddImage(frame.node(), art::ui::logo);
  placeholder.node().Stretch({0, 10});
  placeholder.preserveAspect = true;

  CanvasGroup& top = kit::AddGroup(node, "Top", {{0, -50}, {420, 56}, anchor::kTop});
  kit::AddCounter(top.node(), art::icons::wifi_off, {.size = {420, 52}})
      .text->SetText("No connection");
  top.SetActive(false);

  node.Add<BannerCalculator>(BannerCalculator::View{frame.node(), placeholder.node(), top});
}

}  // namespace tessory
