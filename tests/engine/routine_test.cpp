/*
 * Runs small coroutines on a component and compares the frame numbers at which they pass their
 * marks. Sixty frames make a second here, so a wait of 0.4 seconds ends 24 frames later.
 */
#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  void Mark() { marks.push_back(Time::Frame()); }

  // The wait is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference could dangle once the caller's temporary is gone.
  template <class Waiting>
  Routine MarkAround(Waiting wait) {
    Mark();
    co_await wait;
    Mark();
  }

  Routine Twice(float seconds) {
    co_await MarkAround(Seconds(seconds));
    co_await MarkAround(Seconds(seconds));
  }

  Routine DestroyOwnerThenWait() {
    co_await NextFrame();
    host.node().Destroy();
    co_await MarkAround(NextFrame());
  }

  Component& host = Root().AddChild("host").Add<Component>();
  std::vector<int64_t> marks;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsWholeFramesThroughNestedRoutines) {
  const RoutineHandle routine = host.StartRoutine(Twice(0.4f));
  RunSeconds(1);
  EXPECT_THAT(marks, ElementsAre(0, 24, 24, 48));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, RealTimeIgnoresTheTimeScale) {
  Time::SetScale(0);
  host.StartRoutine(MarkAround(Seconds(0.1f)));
  host.StartRoutine(MarkAround(RealSeconds(0.1f)));
  RunSeconds(1);
  EXPECT_THAT(marks, ElementsAre(0, 0, 6));
}

TEST_F(RoutineTest, UntilDoesNotWaitForWhatAlreadyHolds) {
  host.StartRoutine(MarkAround(Until([] { return true; })));
  host.StartRoutine(MarkAround(Until([] { return Time::Frame() >= 3; })));
  RunSeconds(1);
  EXPECT_THAT(marks, ElementsAre(0, 0, 0, 3));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotScheduledCalls) {
  host.StartRoutine(Twice(0.1f));
  // First due after 0.5 seconds, then a second apart: frames 30 and 90. The stop at frame 120
  // comes before the next one, at 150.
  RoutineHandle schedule = host.CallEvery(0.5f, 1, [this] { Mark(); });
  host.SetActive(false);
  host.SetActive(true);
  RunSeconds(2);
  schedule.Stop();
  RunSeconds(2);
  EXPECT_THAT(marks, ElementsAre(0, 30, 90));
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
  host.StartRoutine(DestroyOwnerThenWait());
  RunFrames(5);
  // Destroying the owner does not cut the body short: it runs on to the first mark in frame 1, and
  // the wait after that never resumes.
  EXPECT_THAT(marks, ElementsAre(1));
}

}  // namespace
}  // namespace tessory
