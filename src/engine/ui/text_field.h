#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace tessory {

class Text;

// One line of typed text, for developer scenes. A tap gives it the keyboard; Enter, the back key or
// a tap on another field takes that away. Its node, or one below it, needs a raycast target.
class TextField final : public Component, public PointerListener {
 public:
  // Shows its value in `label`, or the placeholder while it is empty and not being typed in.
  explicit TextField(Text& label, std::string placeholder = {});

  const std::string& Value() const { return value_; }
  // Without notice.
  void SetValue(std::string value);

  bool HasFocus() const;
  void Focus();

  Signal<const std::string&> changed;
  // On Enter.
  Signal<const std::string&> submitted;

  void Update() override;
  void OnDisable() override { Blur(); }
  void OnPointerClick(const Pointer&) override { Focus(); }
  std::string_view TapName() const override { return "TextField.Focus"; }

 private:
  void Blur();
  void Show();

  Handle<Text> label_;
  std::string placeholder_;
  std::string value_;
};

}  // namespace tessory
