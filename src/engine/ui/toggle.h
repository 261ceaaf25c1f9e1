#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace tessory {

class ToggleGroup;

// A button that a tap switches on or off. Its click handler, if it has one, runs after the switch.
class Toggle : public Button {
 public:
  explicit Toggle(bool isOn = false) : isOn_(isOn) {}

  // Sets the one handler of changes, replacing the last. `name` is as for OnClick.
  void OnChange(std::string name, std::function<void(bool)> handler);

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn) { Switch(isOn, true); }
  // Tells nobody, nor do the toggles of its group that go off.
  void SetOnWithoutNotice(bool isOn) { Switch(isOn, false); }

  // The nodes that are active only while it is on, and only while it is off. Either may be empty.
  void SetGraphics(Handle<Node> on, Handle<Node> off = {});
  // Empty leaves the group. Joining while on switches the others off.
  void SetGroup(Handle<ToggleGroup> group);

  std::string_view TapName() const override;

  // After the handler. In a group, the toggle that goes off is heard first.
  Signal<bool> changed;

 protected:
  void Click() override;

 private:
  friend class ToggleGroup;

  void Switch(bool isOn, bool notify);
  void ShowState();

  bool isOn_;
  std::string changeName_;
  std::function<void(bool)> changeHandler_;
  Handle<Node> onGraphic_, offGraphic_;
  Handle<ToggleGroup> group_;
};

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  explicit ToggleGroup(bool allowsAllOff = false) : allowAllOff(allowsAllOff) {}

  // Null when all are off.
  Toggle* ActiveToggle() const;
  void SetAllOff() { SwitchOffExcept(nullptr, true); }

  // Whether a tap may switch off the toggle that is on. Code always may.
  bool allowAllOff;

 private:
  friend class Toggle;

  void SwitchOffExcept(const Toggle* kept, bool notify);

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace tessory
