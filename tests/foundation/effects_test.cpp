/*
 * Runs two repeating effects for many frames and checks them by what they leave behind: the shine
 * of images, and the scale and place of a light.
 */
#include "engine/gfx/image.h"
#include "foundation/effects/light_effect.h"
#include "foundation/effects/shiny_effect_loop.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using Effects = EngineTest;

TEST_F(Effects, TheShinePassesOverHiddenButtonsAndComesBackUntilItIsStopped) {
  auto& loop = Root().AddChild("Loop").Add<ShinyEffectLoop>();
  std::vector<Handle<Image>> buttons;
  for (const float scale : {1.f, 0.f, 1.f}) {
    Node& button = Root().AddChild("Button").SetLocalScale(scale);
    buttons.emplace_back(button.Add<Image>(Sprite()));
    loop.Add(*buttons.back(), button);
  }
  loop.PlayLoopAnimation();
  loop.PlayLoopAnimation();
  RunSeconds(1.25f);
  EXPECT_NEAR(buttons[0]->shine, 0.93f, 0.06f);
  EXPECT_EQ(buttons[1]->shine, 0);
  EXPECT_NEAR(buttons[2]->shine, 0.5f, 0.06f);

  RunSeconds(ShinyEffectLoop::REPEAT_RATE);
  EXPECT_NEAR(buttons[2]->shine, 0.5f, 0.1f);
  loop.StopLoopAnimation();
  // One repeat later the pass that had begun is complete, at 1, and no new one has started;
  // otherwise the shine would be near 0.5 again.
  RunSeconds(ShinyEffectLoop::REPEAT_RATE);
  EXPECT_EQ(buttons[2]->shine, 1);
}

TEST_F(Effects, ALightTwinklesNearItsPlaceEveryTwoToThreeSeconds) {
  Node& light = Root().AddChild("Light").SetAnchoredPosition({100, 100});
  light.Add<LightEffect>();
  int twinkles = 0;
  bool wasLit = false;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    RunFrames(1);
    const bool isLit = light.LocalScale().x > 0.1f;
    // Counts a change from dark to lit. The exchange stands first so that wasLit is updated in
    // dark frames too.
    twinkles += !std::exchange(wasLit, isLit) && isLit;
    ASSERT_TRUE(Rect::Around({107.5f, 107.5f}, Vec2(15.1f)).Contains(light.AnchoredPosition()));
  }
  // Thirty seconds hold 10 to 15 twinkles at gaps of 3 to 2 seconds; the bounds leave one to spare
  // either way.
  EXPECT_GE(twinkles, 9);
  EXPECT_LE(twinkles, 16);
}

}  // namespace
}  // namespace tessory
