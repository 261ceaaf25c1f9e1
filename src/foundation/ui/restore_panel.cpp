/*
 * Drives a blocking overlay through a wait. Show raises it and restarts a frame count, Update
 * turns the spinner and ends the wait when the count runs out, and Hide leaves a last status up
 * briefly before the overlay goes. `isStarted_` ties these together: Hide clears it at once, while
 * the overlay is still visible.
 */
#include "foundation/ui/restore_panel.h"

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

// Each frame.
constexpr float kSpinnerStep = 300 * 0.02f;
// Counted in frames, so the real time follows the frame rate: 35 seconds at 50 frames a second.
constexpr int kTimeOutFrames = 1750;
constexpr float kWaitingTime = 1;

}  // namespace

void RestorePanel::Show(std::string_view message) {
  // A HideSoon still waiting from the last Hide would otherwise switch off the overlay that is
  // shown now.
  StopAllRoutines();
  isStarted_ = true;
  framesShown_ = 0;
  view_.overlayObject->SetActive(true);
  UpdateStatus(message);
}

void RestorePanel::Hide(std::string_view status) {
  // Only the first Hide after a Show acts. A late one, say after the time-out, leaves the status
  // as it is.
  if (!std::exchange(isStarted_, false)) return;
  UpdateStatus(status);
  StartRoutine(HideSoon());
}

Routine RestorePanel::HideSoon() {
  co_await RealSeconds(kWaitingTime);
  view_.overlayObject->SetActive(false);
}

void RestorePanel::InstantHide() {
  view_.overlayObject->SetActive(false);
  isStarted_ = false;
}

void RestorePanel::UpdateStatus(std::string_view status) {
  view_.txtRestoreStatus->SetText(status);
}

void RestorePanel::Update() {
  if (!IsActive()) return;
  view_.imgLoading->SetLocalAngle(view_.imgLoading->LocalAngle() - kSpinnerStep);
  if (isStarted_ && ++framesShown_ >= kTimeOutFrames) Hide("Time out");
}

void AddRestorePanel(Node& scene) {
  Node& node = scene.AddChild("RestorePanel");
  kit::AddCanvas(node, sorting::kBusyOverlay);
  Node& overlay = node.AddChild("Overlay", false).Stretch();
  kit::AddDim(overlay, 0.75f);
  node.Add<RestorePanel>(RestorePanel::View{
      .overlayObject = overlay,
      .imgLoading = kit::AddIcon(overlay, art::ui::spinner, {0, 40}, 96).node(),
      .txtRestoreStatus = kit::AddText(overlay, "", kit::Outlined(32), {{0, -50}, {480, 50}})});
}

}  // namespace tessory
