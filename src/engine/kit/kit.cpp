/*
 * Builds the kit's styles and widgets by adding child nodes with components to a given parent.
 * Nearly everything goes through AddBox, which places a node from a Box; AddImage and AddText put
 * a component on it, and the panel, counter, bar and badge are assembled from those. The composed
 * widgets return handles to their parts, and their inner layout is worked out once from the box
 * they are given, so resizing a root later doesn't run that arithmetic again.
 */
#include "engine/kit/kit.h"

#include "art/icons.h"
#include "art/ui.h"

namespace tessory::kit {
namespace {

constexpr float kRibbonHeight = 84;
constexpr float kRibbonMargin = 42;
// On a wide panel the close button moves inward, to stay clear of the screen's edge.
constexpr float kFurthestCloseX = 244;
constexpr Color kRibbonOutline = Color::Hex(0x7A1616);

// Stretch comes after AddImage, which has given the picture its native size because no box was
// passed.
Image& AddFilling(Node& parent, Sprite sprite) {
  Image& image = AddImage(parent, sprite);
  image.node().Stretch();
  image.raycastTarget = true;
  return image;
}

}  // namespace

TextStyle Heading(float size) {
  return {.size = size,
          .outline = 0.09f,
          .outlineColor = kOutline,
          .shadow = 0.06f,
          .gradient = kGoldGradient};
}

TextStyle Outlined(float size, TextAlign align) {
  return {.size = size,
          .color = kCream,
          .align = align,
          .outline = 0.1f,
          .outlineColor = kOutline,
          .shadow = 0.05f};
}

TextStyle Light(float size, TextAlign align) {
  return {.size = size, .color = kCream, .align = align};
}
TextStyle Ink(float size, TextAlign align) { return {.size = size, .color = kInk, .align = align}; }

TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

Canvas& AddCanvas(Node& node, Sorting sorting, Vec2 layout) {
  return node.Add<Canvas>(sorting).FitToScreen(layout);
}

Node& AddBox(Node& parent, std::string name, const Box& box) {
  return parent.AddChild(std::move(name))
      .SetAnchor(box.anchor)
      .SetAnchoredPosition(box.at)
      .SetSize(box.size);
}

CanvasGroup& AddGroup(Node& parent, std::string name, const Box& box) {
  Node& node = AddBox(parent, std::move(name), box);
  // Only a centred box without a size fills the parent; with another anchor it stays a zero-sized
  // node at that point.
  if (box.size == Vec2(0, 0) && box.anchor == anchor::kCenter) node.Stretch();
  return node.Add<CanvasGroup>();
}

Image& AddImage(Node& parent, Sprite sprite, const Box& box) {
  Image& image = AddBox(parent, std::string(sprite.name), box).Add<Image>(sprite);
  if (box.size == Vec2(0, 0)) image.SetNativeSize();
  return image;
}

Image& AddIcon(Node& parent, Sprite sprite, Vec2 at, float size) {
  // The square is only a limit: with preserveAspect the picture keeps its proportions within it.
  Image& icon = AddImage(parent, sprite, {at, {size, size}});
  icon.preserveAspect = true;
  return icon;
}

Text& AddText(Node& parent, std::string text, const TextStyle& style, const Box& box) {
  return AddBox(parent, "Text", box).Add<Text>(std::move(text), style);
}

Image& AddDim(Node& parent, float alpha) {
  Image& dim = AddFilling(parent, art::ui::white);
  dim.SetColor(kDim.WithAlpha(alpha));
  return dim;
}

Image& AddBackdrop(Node& parent) {
  Image& backdrop = AddFilling(parent, art::ui::backdrop_wood);
  backdrop.cover = true;
  return backdrop;
}

TouchArea& AddTouchArea(Node& parent) {
  return parent.AddChild("TouchArea").Stretch().Add<TouchArea>();
}

// The box needs a real size. The frame could fall back on its picture's, but the ribbon's width
// and the close button's place are computed from `box.size.x`.
Panel AddPanel(Node& parent, const PanelLook& look, const Box& box) {
  Image& frame = AddImage(parent, look.dark ? art::ui::panel_dark : art::ui::panel, box);
  frame.raycastTarget = true;
  // `title` and `close` stay empty unless the look asks for them, so test them before use.
  Panel panel{.root = frame.node()};
  if (!look.title.empty()) {
    // Leaves 75 free on each side until the ribbon reaches 350: a 400 wide panel gets 250, and
    // from 500 on the width stays at 350.
    const Vec2 ribbon{std::fmin(box.size.x - 150, 350), kRibbonHeight};
    panel.title = AddTitle(frame.node(), look.title, {{0, -8}, ribbon, anchor::kTop});
  }
  if (look.closable) {
    // Measured from the panel's right edge. At a width of 400 the button sits 22 inside it, 178
    // from the centre; at 560 it moves 36 inside, which holds it at 244. The change comes at 532.
    const float x = std::fmin(-22, kFurthestCloseX - box.size.x / 2);
    panel.close = AddIconButton(frame.node(), art::icons::close,
                                {{x, -20}, {62, 66}, anchor::kTopRight}, Paint::Red);
  }
  return panel;
}

Text& AddTitle(Node& parent, std::string title, const Box& box) {
  Image& ribbon = AddImage(parent, art::ui::ribbon, box);
  // Scales the ribbon's sliced ends with its height, so one 42 high has them at half size.
  ribbon.sliceScale = box.size.y / kRibbonHeight;
  TextStyle style = Heading(38);
  style.outlineColor = kRibbonOutline;
  return AddText(ribbon.node(), std::move(title), style,
                 {{0, 5}, {box.size.x - 2 * kRibbonMargin, 54}});
}

Counter AddCounter(Node& parent, Sprite icon, const Box& box, bool withPlus) {
  const float height = box.size.y;
  Node& pill = AddImage(parent, art::ui::pill, box).node();
  Counter counter{.root = pill};
  // The icon is larger than the pill is high and hangs over its end. On a 200 x 50 pill it is 60
  // across and centred at -82.5, so its box reaches 12.5 past the left edge.
  counter.icon = AddIcon(pill, icon, {(height * 0.7f - box.size.x) / 2, 0}, height * 1.2f);

  // Room kept free at each end for the icon and the plus. On a 200 x 50 pill without a plus that
  // is 50 and 15, which leaves a text 135 wide centred at 17.5; with a plus it is 105 wide,
  // centred at 2.5.
  const float left = height, right = height * (withPlus ? 0.9f : 0.3f);
  counter.text = AddText(pill, "0", Light(height * 0.58f),
                         {{(left - right) / 2, 0}, {box.size.x - left - right, height}});
  if (withPlus) {
    counter.plus = AddIconButton(
        pill, art::icons::plus,
        {{-height * 0.35f, -2}, {height * 1.05f, height * 1.15f}, anchor::kRight}, Paint::Green);
  }
  return counter;
}

Bar AddBar(Node& parent, const Box& box) {
  Node& track = AddImage(parent, art::ui::bar_track, box).node();
  Image& fill = AddImage(track, art::ui::bar_fill);
  fill.node().Stretch();
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0;
  return {track, fill, AddText(track, "", Outlined(box.size.y * 0.64f), {.size = box.size})};
}

Badge AddBadge(Node& parent, std::string text) {
  // No size is given, so the disc takes its picture's own; the text's limit of 22 x 24 is fixed
  // and doesn't follow it.
  Node& disc =
      AddImage(parent, art::ui::badge, {.at = {-8, -6}, .anchor = anchor::kTopRight}).node();
  return {disc, AddText(disc, std::move(text), {.size = 18}, {{0, 0.5f}, {22, 24}})};
}

}  // namespace tessory::kit
