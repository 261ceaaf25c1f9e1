/*
 * Turns marked-up text into a flat list of symbols, each stamped with the values in force where it
 * stands. The parser looks at the front of what is left: a known tag changes the current values
 * and is skipped, and anything else gives up one character. Colour, size and gradient each have a
 * stack of their own, so tags of different kinds may overlap and be closed in any order. Gradients
 * are handed on as pointers into the theme, which must therefore outlive the symbols.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/text/text_theme.h"
#include "engine/text/utf8.h"

namespace tessory {
namespace {

constexpr size_t kLongestTag = 128;
constexpr float kLargestScale = 20;

// The values of one kind of tag, innermost last. Past its depth, a new one replaces the innermost.
template <class T>
class Nesting {
 public:
  explicit Nesting(T outermost) : values_{outermost} {}

  const T& Current() const { return values_[depth_]; }
  void Open(T value) {
    // Slot 0 holds the outermost value, so fifteen tags can be open at once. A sixteenth
    // overwrites slot 15, and the next closing tag then goes back to slot 14.
    depth_ = std::min(depth_ + 1, values_.size() - 1);
    values_[depth_] = value;
  }
  // A closing tag with nothing open changes nothing, so the outermost value cannot be lost.
  void Close() { depth_ -= depth_ > 0; }

 private:
  std::array<T, 16> values_;
  size_t depth_ = 0;
};

// <name=value> or <name attribute=value>, the value perhaps in quotes.
struct Tag {
  std::string_view name, attribute, value;
  size_t length = 0;
};

std::string_view Trim(std::string_view text, std::string_view padding) {
  // If the text is all padding, the clamp to its size empties it. The search in the return then
  // finds nothing, and npos + 1 wraps round to a length of 0.
  text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
  return text.substr(0, text.find_last_not_of(padding) + 1);
}

std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // The ">" must come within the first 128 bytes, which bounds the search after each "<". Another
  // "<" also ends it, so in "1 < 2<br>" the first one stays a character and the tag is still
  // found.
  const size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;

  const std::string_view body = text.substr(1, end - 1);
  // For <sprite name="coin"> the head is "sprite name", the name "sprite", the attribute "name"
  // and the value "coin". Without a "=" the head is the whole body and the value is empty.
  const std::string_view head = body.substr(0, body.find('='));
  const std::string_view name = head.substr(0, head.find(' '));
  return Tag{name, Trim(head.substr(name.size()), " "), Trim(body.substr(head.size()), "= \"'"),
             end + 1};
}

template <class Number>
std::optional<Number> LeadingNumber(std::string_view text) {
  Number number{};
  // Reads as far as the number goes and ignores the rest, so "130%" gives 130.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

class Parser {
 public:
  Parser(const TextStyle& style, const TextTheme& theme, std::vector<Symbol>& symbols)
      : style_(style), theme_(theme), symbols_(symbols) {}

  void Read(std::string_view markup) {
    while (!markup.empty()) {
      if (const auto tag = ReadTag(markup); tag && Apply(*tag)) {
        markup.remove_prefix(tag->length);
      } else if (const char32_t code = TakeCharacter(markup);
                 code >= ' ' || code == '\n' || code == '\t') {
        Emit(code);
      }
    }
  }

 private:
  // False for a tag that is not one of ours.
  bool Apply(const Tag& tag) {
    // Also serves as the number of characters to drop: 1 for "/size", 0 for "size".
    const bool closes = tag.name.starts_with('/');
    const std::string_view name = tag.name.substr(closes);
    if (name == "color") {
      closes ? color_.Close() : color_.Open(ColorOf(tag.value));
    } else if (name == "size") {
      closes ? scale_.Close() : scale_.Open(ScaleOf(tag.value));
    } else if (name == "gradient") {
      closes ? gradient_.Close() : gradient_.Open(GradientOf(tag.value));
    } else if (name == "sup") {
      // A flag and not a stack: one closing tag ends however many were opened.
      superscript_ = !closes;
    } else if (name == "sprite") {
      if (!closes) Emit(Symbol::kSprite, SpriteOf(tag));
    } else if (name == "br" || name == "br/") {
      Emit('\n');
    } else {
      // The font has one face, so these change nothing.
      return name == "b" || name == "i";
    }
    return true;
  }

  std::optional<Color> ColorOf(std::string_view value) const {
    const auto color = Color::Parse(value);
    // A value that makes no sense opens the current colour again, so that its closing tag still
    // has something to close. Sizes and gradients do the same.
    return color ? color : color_.Current();
  }

  float ScaleOf(std::string_view value) const {
    // Both forms become a multiple of the text's own size: "130%" is 1.3, and "40" in a text of
    // size 32 is 1.25. Nested sizes do not multiply.
    const float scale =
        LeadingNumber<float>(value).value_or(0) / (value.ends_with('%') ? 100 : style_.size);
    return scale > 0 ? std::min(scale, kLargestScale) : scale_.Current();
  }

  const TextGradient* GradientOf(std::string_view name) const {
    const auto found = theme_.gradients.find(name);
    return found != theme_.gradients.end() ? &found->second : gradient_.Current();
  }

  Sprite SpriteOf(const Tag& tag) const {
    if (tag.attribute == "name") {
      const auto found = theme_.namedSprites.find(tag.value);
      return found != theme_.namedSprites.end() ? found->second : Sprite{};
    }
    const std::span<const Sprite> set = style_.sprites.empty() ? theme_.sprites : style_.sprites;
    // A number that cannot be read becomes the size of the set, which fails the range check below
    // and gives an empty sprite.
    const size_t index = LeadingNumber<size_t>(tag.value).value_or(set.size());
    return index < set.size() ? set[index] : Sprite{};
  }

  void Emit(char32_t code, Sprite sprite = {}) {
    symbols_.push_back(
        {code, sprite, scale_.Current(), superscript_, color_.Current(), gradient_.Current()});
  }

  const TextStyle& style_;
  const TextTheme& theme_;
  std::vector<Symbol>& symbols_;
  Nesting<std::optional<Color>> color_{std::nullopt};
  Nesting<float> scale_{1};
  Nesting<const TextGradient*> gradient_{nullptr};
  bool superscript_ = false;
};

}  // namespace

void ParseMarkup(std::string_view markup, const TextStyle& style, const TextTheme& theme,
                 std::vector<Symbol>& symbols) {
  symbols.clear();
  Parser(style, theme, symbols).Read(markup);
}

}  // namespace tessory
