/*
 * Builds and plays a short pop-up text. TextComboPool creates its items through BuildComboText,
 * and activating one runs the whole show: the text grows, holds, then swells while it fades. The
 * sequence ends by deactivating the item, and from then on IsUsing reports it as idle.
 */
#include "board/effects/text_combo_anim.h"

#include "board/board_sorting.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

// The text is laid out in hundredths of a cell.
constexpr float kUnits = 100;

constexpr TextStyle kStyle{
    .size = 68,
    .outline = 0.09f,
    .outlineColor = Color::Hex(0x4A2508),
    .shadow = 0.07f,
    .gradient = TextGradient{Color::Hex(0xFFF8C4), Color::Hex(0xF59E12), Color::Hex(0xFFD648)},
    .lineSpacing = 1.05f,
};

void BuildComboText(Node& node) {
  Node& label = node.AddChild("Text").SetSize({6 * kUnits, 0});
  // Dividing by kUnits turns the width of 6 * kUnits back into 6 cells, before the screen's ratio
  // is applied.
  label.SetLocalScale(ScreenScale::RatioScale() / kUnits);
  Text& text = label.Add<Text>("", kStyle);
  text.sorting = sorting::kComboText;
  node.Add<TextComboAnim>(text);
}

}  // namespace

TextComboAnim::TextComboAnim(Text& text) : text_(text) {}

void TextComboAnim::OnEnable() {
  // The last run ended at alpha 0 and scale 1.24, so both are reset before the text plays again.
  text_->SetAlpha(1);
  node().SetLocalScale(0);
  Sequence(node())
      .Append(Scale(*this, 1, 0.25f).Ease(Ease::OutBack))
      .AppendInterval(1)
      .Append(Scale(*this, 0.9f, 0.15f))
      .Append(Scale(*this, 1.24f, 0.3f).Ease(Ease::OutBack))
      .Join(Fade(text_, 0, 0.3f))
      .OnComplete([this] { SetActive(false); });
}

void TextComboAnim::SetText(std::string_view text) { text_->SetText(text); }

TextComboPool::TextComboPool() : PollingPool({"TextCombo", BuildComboText}) {}

}  // namespace tessory
