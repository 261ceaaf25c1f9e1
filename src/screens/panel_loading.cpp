/*
 * Shows and hides a loading screen whose bar fills by a tween of fixed length, not by real
 * progress. SetActivePanelLoading starts or ends it at once, and PlayAnimationHideLoading fades it
 * out first.
 */
#include "screens/panel_loading.h"

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

constexpr float kHideSeconds = 0.2f;

}  // namespace

PanelLoading::PanelLoading(CanvasGroup& group, Image& bar)
    : canvasGroup_(group), imgLoading_(bar) {}

void PanelLoading::SetActivePanelLoading(bool isActive) {
  SetActive(isActive);
  // A fill left running would go on writing the amount that is reset below.
  StopAnimationLoading();
  if (!isActive) return;
  SetAlpha(1);
  imgLoading_->fillAmount = 0;
  PlayAnimationLoading();
}

void PanelLoading::PlayAnimationLoading() { Fill(imgLoading_, 1, LOADING_TIME); }
void PanelLoading::StopAnimationLoading() { KillTweens(imgLoading_); }

void PanelLoading::PlayAnimationHideLoading() {
  // The node goes inactive about 0.4 seconds after the call: 0.2 of fade, then 0.2 of waiting.
  Fade(canvasGroup_, 0, kHideSeconds).OnComplete([this] {
    DelayedCall(*this, kHideSeconds, [this] { SetActive(false); }).Id("delaySetActiveLoadingPanel");
  });
}

void PanelLoading::SetAlpha(float alpha) { canvasGroup_->alpha = alpha; }

void AddPanelLoading(Node& scene) {
  Node& node = scene.AddChild("PanelLoading", false);
  kit::AddCanvas(node, sorting::kLoading);
  kit::AddBackdrop(node);
  kit::AddImage(node, art::ui::logo, {.at = {0, 120}});
  const kit::Bar bar = kit::AddBar(node, {{0, -120}, {360, 32}});
  node.Add<PanelLoading>(node.Add<CanvasGroup>(), *bar.fill);
}

}  // namespace tessory
