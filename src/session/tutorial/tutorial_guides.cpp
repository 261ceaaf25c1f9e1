/*
 * Describes how the tutorial's pointers are built. The templates make a node with a transparent
 * sprite and give that sprite to the component which later fades, turns or moves it.
 * HideTutorialGuides goes through the components' static calls, so it needs no link to the nodes
 * made here.
 */
#include "session/tutorial/tutorial_guides.h"

#include "art/game.h"
#include "art/icons.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"
#include "session/tutorial/animated_curve_line.h"
#include "session/tutorial/animated_square.h"
#include "session/tutorial/hand_tutorial.h"
#include "session/tutorial/perfect_arc_move.h"

namespace tessory {
namespace {

// Under the blocks, which hide the ends of a curve.
constexpr Sorting kGuideSorting{layer::BlockBehind, 900};
constexpr Sorting kHandSorting = sorting::kGameScreen + 10;

// Sizes are in world units, before the scales that the board gives each pointer.
constexpr float kSmallCurveSize = 3.6f;
constexpr float kBigCurveSize = 4.8f;
constexpr float kMarkerSize = 2.3f;
// Divided by the scale, so that a hand scaled by HAND_SCALE measures 1.15.
constexpr float kHandSize = 1.15f / Constant::HAND_SCALE;

Image& AddPointerSprite(Node& parent, Sprite sprite, float size, Sorting sorting) {
  Image& image = parent.AddChild("Sprite").SetSize({size, size}).Add<Image>(sprite);
  // Unseen until the pointer's own fade brings it in.
  image.SetAlpha(0);
  image.sorting = sorting;
  return image;
}

Template CurveTemplate(std::string name, Sprite ring, float size) {
  // Captures by copy, since the template may build nodes after this call has returned.
  return Template(std::move(name), [=](Node& node) {
    // Half as high as the ring, as 3.6 by 1.8, so the clipping hides the ring's lower half.
    Node& window = node.AddChild("Window").SetPivot(anchor::kBottom).SetSize({size, size / 2});
    Image& sprite = AddPointerSprite(window.SetClipsChildren(true), ring, size, kGuideSorting);
    sprite.node().SetAnchor(anchor::kBottom);
    node.Add<AnimatedCurveLine>(sprite);
  });
}

void BuildSquare(Node& node) {
  node.Add<AnimatedSquare>(
      AddPointerSprite(node, art::game::marker[0], kMarkerSize, kGuideSorting));
}

void BuildHand(Node& node) {
  Image& sprite = AddPointerSprite(node, art::icons::hand, kHandSize, kHandSorting);
  // Paths are followed by the node, so this puts the fingertip on them.
  sprite.node().SetPivot(kFingertip);
  node.Add<PerfectArcMove>(sprite);
}

}  // namespace

TutorialGuides::TutorialGuides()
    : curveLine(CurveTemplate("CurveLine", art::game::curve_small, kSmallCurveSize)),
      curveLineBig(CurveTemplate("CurveLineBig", art::game::curve_big, kBigCurveSize)),
      square("Square", BuildSquare),
      hand("Hand", BuildHand) {}

void HideTutorialGuides() {
  PerfectArcMove::HideHand();
  AnimatedCurveLine::HideLine();
  AnimatedSquare::HideLine();
}

}  // namespace tessory
