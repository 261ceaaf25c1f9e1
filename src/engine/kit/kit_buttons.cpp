/*
 * Builds the kit's buttons in layers: a node that takes the touch, a visual child that the press
 * scales, then a face and a content child inside that. AddBareButton makes the first two and gets
 * its Button from the run's ButtonMaker; AddButton adds the face, icon and label, and connects the
 * change to grey; AddIconButton is AddButton without a text.
 */
#include "art/ui.h"
#include "engine/core/per_run.h"
#include "engine/kit/kit.h"

namespace tessory::kit {
namespace {

// The face's centre lies this far above the picture's, because of the lip.
constexpr float kLipRise = 5;
// A lower button shrinks its corners and lip with it.
constexpr float kFullHeight = 80;
constexpr Color kDisabledLabel = Color::Hex(0x57534D);

void AddIconAndLabel(PushButton& button, const ButtonLook& look, Vec2 size) {
  const float margin = size.y * 0.22f;
  // The left edge of the free space, which moves right past the icon. On a 200 x 80 button it
  // starts at -82.4; a 48 wide icon and half a margin bring it to -25.6, so the label is 108 wide,
  // centred at 28.4.
  float left = -size.x / 2 + margin;
  if (look.icon && look.text.empty()) {
    button.icon = AddIcon(*button.content, look.icon, {0, 0}, std::fmin(size.x, size.y) * 0.66f);
  } else if (look.icon) {
    const float iconSize = size.y * 0.6f;
    button.icon = AddIcon(*button.content, look.icon, {left + iconSize / 2, 0}, iconSize);
    left += iconSize + margin / 2;
  }
  if (look.text.empty()) return;

  const float right = size.x / 2 - margin;
  // The red button's white label gets a dark shadow, the dark labels of the others a light one.
  const TextStyle style{
      .size = look.fontSize > 0 ? look.fontSize : size.y * 0.4f,
      .color = LabelColorOf(look.paint),
      .shadow = 0.05f,
      .shadowColor = look.paint == Paint::Red ? kBlack.WithAlpha(0.3f) : kWhite.WithAlpha(0.45f)};
  button.label = AddText(*button.content, look.text, style,
                         {{(left + right) / 2, 0}, {right - left, size.y * 0.72f}});
}

// Icon and label may be missing and are tested; the face is not, so this suits only buttons from
// AddButton.
void ShowInteractable(const PushButton& button, Paint paint, bool on) {
  button.face->SetSprite(on ? FaceOf(paint) : art::ui::button_grey);
  if (button.icon) button.icon->grey = on ? 0 : 1;
  if (button.label) button.label->SetColorWithOutAlpha(on ? LabelColorOf(paint) : kDisabledLabel);
}

}  // namespace

Sprite FaceOf(Paint paint) {
  switch (paint) {
    case Paint::Green: return art::ui::button_green;
    case Paint::Gold: return art::ui::button_gold;
    case Paint::Blue: return art::ui::button_blue;
    case Paint::Red: return art::ui::button_red;
    default: return art::ui::button_wood;
  }
}

Color LabelColorOf(Paint paint) {
  switch (paint) {
    case Paint::Green: return Color::Hex(0x264A0E);
    case Paint::Gold: return Color::Hex(0x6B3405);
    case Paint::Blue: return Color::Hex(0x03475B);
    case Paint::Red: return kWhite;
    default: return kInk;
  }
}

PushButton AddBareButton(Node& parent, const Box& box) {
  Node& node = AddBox(parent, "Button", box);
  node.Add<TouchArea>();
  // The press scales this child, which leaves the node's own scale to the screen's animations.
  Node& visual = node.AddChild("Visual").Stretch();
  return {{PerRun<ButtonMaker>().make(node, visual)}, nullptr, nullptr, nullptr, visual};
}

PushButton AddButton(Node& parent, const ButtonLook& look, const Box& box) {
  PushButton button = AddBareButton(parent, box);
  // Capped at 1: a 40 high button has half the lip and a rise of 2.5, while one of 120 keeps the
  // full 5.
  const float lipScale = std::fmin(1, box.size.y / kFullHeight);
  button.face = AddImage(*button.content, FaceOf(look.paint));
  button.face->node().Stretch();
  button.face->sliceScale = lipScale;
  // From here `content` means a child beside the face instead of the visual itself, so the face
  // must be added first. Both lie under the visual and shrink together.
  button.content = button.content->AddChild("Content").Stretch().SetAnchoredY(kLipRise * lipScale);
  AddIconAndLabel(button, look, box.size);
  // The lambda copies the handles, so it is connected only after the icon and label exist; an
  // earlier copy would hold empty ones and leave them unchanged.
  button->interactableChanged.Connect(
      *button, [button, paint = look.paint](bool on) { ShowInteractable(button, paint, on); });
  return button;
}

PushButton AddIconButton(Node& parent, Sprite icon, const Box& box, Paint paint) {
  return AddButton(parent, {.icon = icon, .paint = paint}, box);
}

}  // namespace tessory::kit
