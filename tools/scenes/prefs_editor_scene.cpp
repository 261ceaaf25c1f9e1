// Reads and edits the player's preferences, one key at a time.
#include <charconv>

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/kit/kit.h"
#include "scenes/developer_scenes.h"
#include "scenes/form_fields.h"

namespace tessory {
namespace {

enum class PrefsValueType { STRING, INT, FLOAT };
// In the order of PrefsValueType, because NextType uses one number for both.
constexpr const char* kTypeNames[] = {"STRING", "INT", "FLOAT"};

// Accepts a number only if it takes up the whole text. For int, "12" passes, while "12x" and "2.5"
// stop early and give nothing. Empty text and a number too large for the type fail as well.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                  : std::nullopt;
}

// The key field, the type button and the value field all end in Show, which reads the preferences
// anew. The editor keeps no copy of a value, just the chosen type.
class PrefsEditor final : public Component {
 public:
  void Awake() override {
    Node& panel = *kit::AddPanel(node(), {"PREFERENCES", false}, {.size = {520, 560}}).root;
    key_ = AddTextField(panel, "key", {{0, 170}, {440, 60}});
    // Runs on each change of the key, so the value appears as soon as the typed key exists.
    key_->changed.Connect(*this, [this](const std::string&) { Show(); });
    typeButton_ =
        kit::AddButton(panel, {kTypeNames[0], {}, kit::Paint::Blue}, {{0, 80}, {240, 76}});
    typeButton_->OnClick("PrefsEditor.NextType", [this] { NextType(); });
    shown_ = kit::AddText(panel, "", kit::Wrapped(kit::Ink(28)), {{0, -45}, {440, 140}});
    AddTextField(panel, "new value, then Enter", {{0, -175}, {440, 60}})
        .submitted.Connect(*this, [this](const std::string& text) { Store(text); });
  }

 private:
  void NextType() {
    // Wraps round: from FLOAT, (2 + 1) % 3 is 0, which is STRING again.
    const int next = (static_cast<int>(type_) + 1) % std::size(kTypeNames);
    type_ = static_cast<PrefsValueType>(next);
    typeButton_.label->SetText(kTypeNames[next]);
    Show();
  }

  template <class Value>
  std::string Read() const {
    // Gives null when the value is held as another type. An int read as STRING therefore shows "NO
    // DATA!!!" and is not converted.
    const Value* value = std::get_if<Value>(Prefs().Find(key_->Value()));
    return value ? fmt::format("{}", *value) : "NO DATA!!!";
  }

  void Show() {
    // An unknown key leaves the text blank, which tells it apart from a known key read as the
    // wrong type.
    if (!Prefs().HasKey(key_->Value())) return shown_->SetText("");
    shown_->SetText(type_ == PrefsValueType::STRING ? Read<std::string>()
                    : type_ == PrefsValueType::INT  ? Read<int>()
                                                    : Read<float>());
  }

  void Store(const std::string& text) {
    const std::string& key = key_->Value();
    // Edits existing keys only, so a mistyped key does not create a new one.
    if (!Prefs().HasKey(key)) return;
    if (type_ == PrefsValueType::STRING) Prefs().SetString(key, text);
    // The chosen type picks the setter. With INT chosen, "2.5" does not parse, nothing is stored,
    // and Show brings up the old value.
    if (const auto whole = Parse<int>(text); whole && type_ == PrefsValueType::INT)
      Prefs().SetInt(key, *whole);
    if (const auto real = Parse<float>(text); real && type_ == PrefsValueType::FLOAT)
      Prefs().SetFloat(key, *real);
    Show();
  }

  Handle<TextField> key_;
  kit::PushButton typeButton_;
  Handle<Text> shown_;
  PrefsValueType type_ = PrefsValueType::STRING;
};

}  // namespace

void BuildPrefsEditorScene(Node& scene) {
  Node& screen = scene.AddChild("PrefsEditor");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);
  screen.Add<PrefsEditor>();
}

}  // namespace tessory
