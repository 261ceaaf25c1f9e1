/*
 * Keeps a two-state button, its graphics and its group in step. Taps and code both end in Switch,
 * which stores the state, shows it, has the group switch off the other toggle, and only then tells
 * the handler and the signal.
 */
#include "engine/ui/toggle.h"

namespace tessory {

void Toggle::OnChange(std::string name, std::function<void(bool)> handler) {
  changeName_ = std::move(name);
  changeHandler_ = std::move(handler);
}

void Toggle::SetGraphics(Handle<Node> on, Handle<Node> off) {
  onGraphic_ = std::move(on);
  offGraphic_ = std::move(off);
  ShowState();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  // Leaving first keeps the toggle listed once, even when it joins the same group again.
  if (group_) std::erase(group_->toggles_, Handle<Toggle>(this));
  group_ = std::move(group);
  if (!group_) return;
  group_->toggles_.emplace_back(this);
  if (isOn_) group_->SwitchOffExcept(this, true);
}

std::string_view Toggle::TapName() const {
  return IsInteractable() && !changeName_.empty() ? changeName_ : Button::TapName();
}

void Toggle::Click() {
  // A tap that may not switch the toggle off still runs the click handler below.
  const bool mustStayOn = isOn_ && group_ && !group_->allowAllOff;
  if (!mustStayOn) SetOn(!isOn_);
  Button::Click();
}

void Toggle::Switch(bool isOn, bool notify) {
  // Setting the present state again tells nobody. The new state is stored first, so listeners
  // already read it.
  if (std::exchange(isOn_, isOn) == isOn) return;
  ShowState();
  if (isOn && group_) group_->SwitchOffExcept(this, notify);
  // A listener of the toggle that went off may have chosen yet another.
  if (!notify || isOn_ != isOn) return;
  // The copy keeps the function alive if the handler calls OnChange and replaces itself.
  if (const auto handler = changeHandler_) handler(isOn);
  changed.Emit(isOn);
}

void Toggle::ShowState() {
  if (onGraphic_) onGraphic_->SetActive(isOn_);
  if (offGraphic_) offGraphic_->SetActive(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Handle<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

void ToggleGroup::SwitchOffExcept(const Toggle* kept, bool notify) {
  for (const Handle<Toggle>& toggle : toggles_) {
    if (!toggle || toggle.Get() == kept || !toggle->IsOn()) continue;
    // There is only one, and its listeners may change the group.
    toggle->Switch(false, notify);
    return;
  }
}

}  // namespace tessory
