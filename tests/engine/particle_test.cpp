/*
 * Checks particle emission, lifetimes, pausing, trails and motion by counting live particles,
 * counting the end signal and looking for lit pixels in a capture. The fixture gives each system a
 * plain white sprite and adds its end signals to one counter.
 */
#include "art/ui.h"
#include "engine/gfx/renderer.h"
#include "engine/particles/particle_system.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

class ParticleTest : public EngineTest {
 protected:
  ParticleSystem& Add(ParticleSettings settings) {
    settings.sprites = {art::ui::white};
    ParticleSystem& system = Root().AddChild("particles").Add<ParticleSystem>(settings);
    system.stopped.Connect(system, [this] { ++stops; });
    return system;
  }

  bool IsLit(Vec2 world) {
    const PixelPoint at = MainCamera().ToPixel(world);
    // Reads only the red byte, which is enough for white particles on a black background.
    return *PerRun<Renderer>().Capture().At(static_cast<int>(at.x), static_cast<int>(at.y)) > 0;
  }

  int stops = 0;
};

TEST_F(ParticleTest, ABurstWaitsOutItsDelayAndReportsItsEndOnce) {
  // The burst comes at 0.5, emission ends at 0.6 and the particles die at 1.5; the checks at 0.4,
  // 1.4 and 2.4 fall between.
  ParticleSystem& system = Add({.burst = 12, .duration = 0.1f, .startDelay = 0.5f, .lifetime = 1});
  RunSeconds(0.4f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsPlaying());
  RunSeconds(1);
  EXPECT_EQ(system.ParticleCount(), 12);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(stops, 0);
  RunSeconds(1);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, ALoopEmitsUntilStoppedAndFreezesWhilePaused) {
  ParticleSystem& system = Add({.burst = 5, .rate = 10, .looping = true, .lifetime = 10});
  RunSeconds(2.55f);
  // Three bursts, at 0, 1 and 2 seconds, and 25 whole particles from 2.55 seconds at 10 a second.
  EXPECT_EQ(system.ParticleCount(), 3 * 5 + 25);
  system.Pause();
  // Twice the lifetime: if ages ran on during the pause, none of the particles would be left.
  RunSeconds(20);
  system.Play();
  RunSeconds(0.1f);
  EXPECT_EQ(system.ParticleCount(), 3 * 5 + 26);
  system.Stop();
  RunSeconds(10.1f);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, DeactivationClearsSilentlyAndActivationReplays) {
  ParticleSystem& system = Add({.burst = 900, .maxParticles = 50});
  RunFrames(1);
  system.SetActive(false);
  EXPECT_FALSE(system.IsAlive());
  system.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(system.ParticleCount(), 50);
  EXPECT_EQ(stops, 0);
}

TEST_F(ParticleTest, ATrailFillsTheWayButNotTheJumpToItsStart) {
  ParticleSystem& trail =
      Add({.rateOverDistance = 5, .looping = true, .size = 0.3f, .worldSpace = true});
  trail.node().SetPosition({-2, 3});
  RunFrames(1);
  // The move before the first frame only places the trail. The next one covers 4 units at 5 a
  // unit, giving 20.
  EXPECT_EQ(trail.ParticleCount(), 0);
  trail.node().SetPosition({2, 3});
  RunFrames(1);
  EXPECT_EQ(trail.ParticleCount(), 20);
  EXPECT_TRUE(IsLit({0, 3}));
}

TEST_F(ParticleTest, MotionIsInTheNodesUnitsInEitherSpace) {
  for (const bool worldSpace : {false, true}) {
    ParticleSystem& system = Add({.burst = 1,
                                  .lifetime = 5,
                                  .speed = 200,
                                  .size = 40,
                                  .direction = 0,
                                  .spread = 0,
                                  .gravity = 400,
                                  .worldSpace = worldSpace});
    // At this scale the speed is 2 and gravity 4, so after a second a particle is at (2, -2).
    // Moving the node up by 1 carries it along only in local space.
    system.node().SetLocalScale(0.01f);
    RunFrames(61);
    system.node().SetPosition({0, 1});
    EXPECT_TRUE(IsLit({2, worldSpace ? -2 : -1}));
    EXPECT_FALSE(IsLit({2.4f, worldSpace ? -2 : -1}));
    system.node().Destroy();
  }
}

TEST(LifeCurveTest, RisesHoldsAndFalls) {
  const LifeCurve curve{.start = 0, .rise = 0.2f, .fall = 0.6f, .end = 3};
  // Halfway up the rise gives 0.5; 0.8 is halfway from 0.6 to 1, so halfway from 1 to 3.
  EXPECT_FLOAT_EQ(curve.At(0.1f), 0.5f);
  EXPECT_FLOAT_EQ(curve.At(0.4f), 1);
  EXPECT_FLOAT_EQ(curve.At(0.8f), 2);
}

}  // namespace
}  // namespace tessory
