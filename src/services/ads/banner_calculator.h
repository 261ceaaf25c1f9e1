#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

// The frame behind the banner, what stands there until one has loaded, and the offline notice.
class BannerCalculator final : public SceneSingleton<BannerCalculator> {
 public:
  struct View {
    Handle<Node> BannerBackground;
    Handle<Node> BannerParent;
    Handle<CanvasGroup> Top;
  };

  explicit BannerCalculator(View view) : view_(std::move(view)) {}

  // In pixels.
  static float FrameHeight(float dpi, bool isTablet);
  void Calculate();
  void ShowBannerBackgroud() { view_.BannerBackground->SetActive(true); }
  void HideBannerBackground() { view_.BannerBackground->SetActive(false); }
  static void OnBannerLoaded();
  void HideNoInternetBanner() { view_.BannerParent->SetActive(false); }

  void CheckAndShowTop();
  void ShowTop();
  void HideTop();

  void Start() override;

 private:
  View view_;
};

void AddBannerCalculator(Node& scene);

}  // namespace tessory
