/*
 * Edits one line of text from what is typed while the field holds the keyboard. Focus is a single
 * handle per run that the fields share, so giving it to one takes it from another. Update edits
 * only the holder, and Show redraws the label after a change of value or focus.
 */
#include "engine/ui/text_field.h"

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace tessory {
namespace {

constexpr int kBackspaceKey = '\b';
constexpr int kEnterKey = '\r';

struct KeyboardFocus {
  Handle<TextField> field;
};

}  // namespace

TextField::TextField(Text& label, std::string placeholder)
    : label_(label), placeholder_(std::move(placeholder)) {
  Show();
}

void TextField::SetValue(std::string value) {
  value_ = std::move(value);
  Show();
}

bool TextField::HasFocus() const { return PerRun<KeyboardFocus>().field.Get() == this; }

void TextField::Focus() {
  // The handle already names the new field when the last one redraws, so that one drops its
  // cursor.
  if (const auto last = std::exchange(PerRun<KeyboardFocus>().field, this)) last->Show();
  Show();
}

void TextField::Update() {
  if (!HasFocus()) return;
  const std::string& typed = Runtime::Current().TypedText();
  const bool erases = IsKeyDown(kBackspaceKey) && !value_.empty();
  if (erases || !typed.empty()) {
    if (erases) RemoveLastCharacter(value_);
    SetValue(value_ + typed);
    changed.Emit(value_);
  }
  // Blur comes first so that a listener of submitted can call Focus and keep it.
  if (IsKeyDown(kEnterKey) || IsBackKeyDown()) Blur();
  if (IsKeyDown(kEnterKey)) submitted.Emit(value_);
}

void TextField::Blur() {
  // OnDisable lands here too, and must not take the keyboard from another field.
  if (!HasFocus()) return;
  PerRun<KeyboardFocus>().field = nullptr;
  Show();
}

void TextField::Show() {
  if (!label_) return;
  label_->SetText(HasFocus() ? value_ + '|' : value_.empty() ? placeholder_ : value_);
}

}  // namespace tessory
