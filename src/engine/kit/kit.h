#pragma once

#include <functional>
#include <string>

#include "engine/core/camera.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

// The widgets that every screen is built from. Sizes are in the units of a menu canvas, 576 x 1024.
namespace tessory::kit {

inline constexpr Color kInk = Color::Hex(0x563D2B);
inline constexpr Color kSoftInk = Color::Hex(0x94724F);
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kGold = Color::Hex(0xFFD54A);
inline constexpr Color kOutline = Color::Hex(0x43240E);
inline constexpr Color kDim = Color::Hex(0x140A04);
inline constexpr TextGradient kGoldGradient{Color::Hex(0xFFF7C2), Color::Hex(0xF7A823),
                                            Color::Hex(0xFFDB4D)};

// The strip along the bottom of the screen that the ad banner takes.
inline constexpr float kBannerHeight = 64;

// ---- Text styles.

// Gold, outlined, with a shadow: titles and the score.
TextStyle Heading(float size);
// Cream with a dark outline, readable on anything.
TextStyle Outlined(float size, TextAlign align = TextAlign::Center);
// Cream, for dark grounds.
TextStyle Light(float size, TextAlign align = TextAlign::Center);
// Dark brown, for paper.
TextStyle Ink(float size, TextAlign align = TextAlign::Center);
TextStyle Wrapped(TextStyle style);

// ---- Plain pieces.

// Where a widget's centre lies, measured from a point of its parent, and how large it is.
struct Box {
  Vec2 at{0, 0};
  // Left zero, a picture takes its own size and a text has no limit.
  Vec2 size{0, 0};
  Vec2 anchor = anchor::kCenter;
};

// Makes the node a canvas that covers the screen.
Canvas& AddCanvas(Node& node, Sorting sorting, Vec2 layout = kMenuLayout);
Node& AddBox(Node& parent, std::string name, const Box& box = {});
// A box to fade as one. Without a size it fills its parent.
CanvasGroup& AddGroup(Node& parent, std::string name, const Box& box = {});
Image& AddImage(Node& parent, Sprite sprite, const Box& box = {});
// A picture that keeps its shape inside a square.
Image& AddIcon(Node& parent, Sprite sprite, Vec2 at, float size);
Text& AddText(Node& parent, std::string text, const TextStyle& style, const Box& box = {});
// These fill the parent and stop touches.
Image& AddDim(Node& parent, float alpha);
Image& AddBackdrop(Node& parent);
TouchArea& AddTouchArea(Node& parent);

// ---- Buttons.

enum class Paint { Green, Gold, Blue, Red, Wood };

// A handle to a button, with its parts. It turns grey while it is not interactable.
struct PushButton : Handle<Button> {
  Handle<Image> face;
  // Each is empty if the button has none.
  Handle<Image> icon;
  Handle<Text> label;
  // What shrinks under the finger, centred on the face. More content goes here.
  Handle<Node> content;
};

struct ButtonLook {
  std::string text;
  Sprite icon;
  Paint paint = Paint::Green;
  // Left zero, it follows the button's height.
  float fontSize = 0;
};

Sprite FaceOf(Paint paint);
Color LabelColorOf(Paint paint);
// A label, an icon, or an icon with a label to its right.
PushButton AddButton(Node& parent, const ButtonLook& look, const Box& box);
// A square one with only an icon.
PushButton AddIconButton(Node& parent, Sprite icon, const Box& box, Paint paint = Paint::Wood);
// One with the press feedback and no look: its pictures go in `content`.
PushButton AddBareButton(Node& parent, const Box& box);

// How the kit's buttons answer a press. The game sets PerRun<ButtonMaker>() to add sound and feel.
struct ButtonMaker {
  std::function<Button&(Node& node, Node& visual)> make = [](Node& node, Node&) -> Button& {
    return node.Add<Button>();
  };
};

// ---- Composed widgets.

// A framed sheet of paper with a ribbon on its top edge. Content goes in `root`.
struct Panel {
  Handle<Node> root;
  Handle<Text> title;
  PushButton close;
};
struct PanelLook {
  // Left empty, there is no ribbon.
  std::string title;
  bool closable = true;
  bool dark = false;
};
Panel AddPanel(Node& parent, const PanelLook& look, const Box& box);
// The ribbon alone.
Text& AddTitle(Node& parent, std::string title, const Box& box);

// A number on a dark pill, with an icon over its left end and perhaps a plus on its right.
struct Counter {
  Handle<Node> root;
  Handle<Image> icon;
  Handle<Text> text;
  PushButton plus;
};
Counter AddCounter(Node& parent, Sprite icon, const Box& box, bool withPlus = false);

// Set `fill->fillAmount` and the text.
struct Bar {
  Handle<Node> root;
  Handle<Image> fill;
  Handle<Text> text;
};
Bar AddBar(Node& parent, const Box& box);

// A red dot on the parent's top right corner.
struct Badge {
  Handle<Node> root;
  Handle<Text> text;
};
Badge AddBadge(Node& parent, std::string text = "!");

}  // namespace tessory::kit
