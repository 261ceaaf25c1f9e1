/*
 * Checks which target receives a touch and what counts as a click, using buttons on separate
 * canvases that share the middle of the screen and log their names when clicked. A small listener
 * component counts drags and releases to show that a pressed object stays bound to the pointer.
 */
#include <gmock/gmock.h>

#include "engine/gfx/canvas.h"
#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

constexpr PixelPoint kMiddle{270, 480};
constexpr PixelPoint kCorner{5, 5};

class PointerTest : public EngineTest {
 protected:
  Button& AddButton(const std::string& name, Sorting sorting) {
    Node& canvas = Root().AddChild(name);
    canvas.Add<Canvas>(sorting).FitToScreen(kMenuLayout);
    canvas.Add<CanvasGroup>();
    Node& node = canvas.AddChild("button").SetSize({200, 100});
    node.Add<TouchArea>();
    Button& button = node.Add<Button>();
    button.OnClick(name, [this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheTopmostTargetGetsTheTouch) {
  Node& top = *AddButton("top", {1, 0}).node().Parent();
  // The first sorting number outranks the second: {1, 0} lies above {0, 500}.
  AddButton("below", {0, 500});
  Tap(kMiddle);

  // A group that is not interactable still swallows the touch, so neither button clicks. Only by
  // no longer blocking raycasts, or with its canvas disabled, does it let the touch through.
  top.Get<CanvasGroup>()->interactable = false;
  Tap(kMiddle);
  EXPECT_THAT(runtime.pointer().Tappables(), testing::IsEmpty());

  top.Get<CanvasGroup>()->blocksRaycasts = false;
  Tap(kMiddle);

  top.Get<CanvasGroup>()->blocksRaycasts = true;
  top.Get<Canvas>()->SetEnabled(false);
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("top", "below", "below"));
}

TEST_F(PointerTest, OnlyAReleaseOverThePressedButtonClicks) {
  AddButton("button", {});
  Touch(Input::PointerDown, kMiddle);
  Touch(Input::PointerUp, kCorner);
  Touch(Input::PointerDown, kCorner);
  Touch(Input::PointerUp, kMiddle);
  EXPECT_THAT(clicks, testing::IsEmpty());

  // Leaving the button does not cancel the press; only the place of the release matters.
  Touch(Input::PointerDown, kMiddle);
  Touch(Input::PointerMove, kCorner);
  Touch(Input::PointerUp, kMiddle);
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(PointerTest, ThePressedObjectIsDraggedEveryFrameAndAlwaysReleased) {
  struct Surface : Component, PointerListener {
    void OnPointerDrag(const Pointer&) override { ++drags; }
    void OnPointerUp(const Pointer&) override { ++releases; }
    int drags = 0, releases = 0;
  };
  Node& node = Root().AddChild("surface").SetSize({2, 2});
  node.Add<TouchArea>();
  const Surface& surface = node.Add<Surface>();

  Touch(Input::PointerDown, kMiddle);
  RunFrames(3);
  // One drag in the frame of the press itself and one in each of the three that follow.
  EXPECT_EQ(surface.drags, 4);

  // The release must reach the pressed object even when it is inactive and the pointer is
  // elsewhere.
  node.SetActive(false);
  Touch(Input::PointerUp, kCorner);
  EXPECT_EQ(surface.releases, 1);
}

}  // namespace
}  // namespace tessory
