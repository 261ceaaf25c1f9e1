/*
 * Turns presses and taps into a handler call, a held state and signals; a tap counts only while
 * the button's own flag and the canvas groups above it allow it.
 */
#include "engine/ui/button.h"

#include "engine/gfx/canvas.h"

namespace tessory {

void Button::OnClick(std::string name, Action handler) {
  name_ = std::move(name);
  handler_ = std::move(handler);
}

void Button::SetInteractable(bool interactable) {
  // Setting the same value again emits nothing.
  if (std::exchange(interactable_, interactable) == interactable) return;
  interactableChanged.Emit(interactable);
}

bool Button::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(node());
}

void Button::OnPointerDown(const Pointer&) {
  // A declined press still counts as held until release.
  held_ = true;
  if (!IsInteractable()) declined.Emit();
}

void Button::OnPointerClick(const Pointer&) {
  // Checked again here, since the state may have changed after the press.
  if (IsActiveAndEnabled() && IsInteractable()) Click();
}

std::string_view Button::TapName() const { return IsInteractable() ? name_ : std::string_view(); }

void Button::Click() {
  // A copy, since the handler may replace itself.
  if (const Action handler = handler_) handler();
}

}  // namespace tessory
