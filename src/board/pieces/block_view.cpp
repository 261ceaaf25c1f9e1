/*
 * Builds the nodes of a block and returns handles to the parts. A foot at the block's lower edge
 * carries the group that fades and squashes; inside it a body node holds the images, the number
 * and the tags, laid out in kUnits. The physics body sits on the block itself.
 */
#include "board/pieces/block_view.h"

#include "art/board.h"
#include "board/effects/effect_templates.h"
#include "board/pieces/block_tag.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"

namespace tessory {
namespace {

// The parts are laid out in hundredths of the block.
constexpr float kUnits = 100;
// The face's middle is above the block's, because of the lip.
constexpr Vec2 kFaceCenter{0, 4};
// With a back of 44, the badge reaches 37 + 22 = 59 to the right and 39 + 22 = 61 up, so it juts
// out past the block's edge at 50.
constexpr Vec2 kTagCenter{37, 39};

Image& AddImage(Node& parent, const char* name, Sprite sprite, float size, Vec2 at = {0, 0}) {
  return parent.AddChild(name).SetSize({size, size}).SetAnchoredPosition(at).Add<Image>(sprite);
}

BlockTag& AddTag(Node& body, const char* name, Sprite icon, BlockTag::Motion motion) {
  // The tag starts inactive, so BlockTag::OnEnable, which starts the icon's motion, waits until
  // the tag is shown.
  Node& tag = body.AddChild(name, /*active=*/false).SetAnchoredPosition(kTagCenter);
  Image& back = AddImage(tag, "Back", art::board::badge_bg, 44);
  return tag.Add<BlockTag>(back, AddImage(tag, "Icon", icon, 38), motion);
}

}  // namespace

BlockView BuildBlockView(Node& block) {
  // Scaled about its foot, so that a landing squashes it onto the ground.
  Node& foot = block.AddChild("Foot").SetAnchoredY(-0.5f);
  // The body goes up by the 0.5 that the foot went down, so its centre is the block's own while at
  // rest.
  Node& body = foot.AddChild("Body").SetAnchoredY(0.5f).SetLocalScale(1 / kUnits);
  // The initialisers run in the order written, which must be that of BlockView's fields, so this
  // is also the order in which the child nodes are created.
  BlockView view{
      .body = foot.Add<CanvasGroup>(),
      .sp = AddImage(body, "Face", {}, kUnits),
      .spInfinity = AddImage(body, "Infinity", art::board::infinity, 66, kFaceCenter),
      .textValue = body.AddChild("Value")
                       .SetSize({80, 70})
                       .SetAnchoredPosition(kFaceCenter)
                       .Add<Text>("", TextStyle{.size = 52}),
      .spHighlighting = AddImage(body, "Hint", art::board::highlight_rounded, 120),
      .tagCoin = AddTag(body, "Coin", art::board::badge_coin, BlockTag::Motion::None),
      .tagSpinWheel = AddTag(body, "SpinWheel", art::board::badge_wheel, BlockTag::Motion::Turn),
      .tagKey = AddTag(body, "Key", art::board::badge_key, BlockTag::Motion::Pulse),
      .particle = AddStarTrail(block),
      .rigidBody =
          block.Add<RigidBody>(BodySettings{.mass = 6, .gravityScale = 3, .linearDrag = 0.05f}),
  };
  // Disabled so that tweens alone move the block, until Block::FallOffScreen enables it.
  view.rigidBody->SetEnabled(false);
  view.spInfinity->preserveAspect = true;
  return view;
}

}  // namespace tessory
