#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace tessory {

// Runs a handler when it is tapped. Its node, or one below it, needs a raycast target.
class Button : public Component, public PointerListener {
 public:
  // `name` is the handler's, such as "StateHome.ChooseModeClassic"; tools find the button by it.
  void OnClick(std::string name, Action handler);

  const std::string& HandlerName() const { return name_; }

  void SetInteractable(bool interactable);
  // The button's own flag.
  bool interactable() const { return interactable_; }
  // Whether it works now: its own flag and those of the groups above it.
  bool IsInteractable() const;
  // A press began on it and has not been released.
  bool IsHeld() const { return held_; }

  // When the button's own flag flips.
  Signal<bool> interactableChanged;
  // For a press while it does not work.
  Signal<> declined;

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { held_ = false; }
  void OnPointerClick(const Pointer&) override;
  std::string_view TapName() const override;

 protected:
  // A tap that counts.
  virtual void Click();

 private:
  std::string name_;
  Action handler_;
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace tessory
