/*
 * Checks that a safe area panel leaves out the part of the screen that a notch covers.
 */
#include "engine/kit/kit.h"
#include "foundation/ui/screen_scale.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using ScreenFitTest = EngineTest;

TEST_F(ScreenFitTest, ASafeAreaPanelKeepsClearOfANotch) {
  machine.system.safeArea = {0, 0, 540, 900};
  Node& screen = Root().AddChild("Screen");
  kit::AddCanvas(screen, {});
  Node& panel = screen.AddChild("Panel").Stretch();
  panel.Add<SafeAreaPanel>();
  RunFrames(1);

  // The safe area counts from the bottom and pixels from the top, so of 960 rows the upper 60 stay
  // free.
  const Rect covered = panel.WorldRect();
  EXPECT_NEAR(MainCamera().ToPixel(covered.max).y, 60, 0.01);
  EXPECT_NEAR(MainCamera().ToPixel(covered.min).y, 960, 0.01);
}

}  // namespace
}  // namespace tessory
