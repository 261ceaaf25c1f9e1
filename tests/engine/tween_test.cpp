/*
 * Checks tweens against the frame counter. Note makes a callback that records a name with the
 * frame it ran in, such as end@30 for half a second at 60 frames a second. Positions are read
 * between runs, at moments where the expected value can be worked out by hand.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return node.Position().x; }
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what + "@" + std::to_string(Time::Frame())); };
  }
  Routine NoteAfter(Tween tween) {
    co_await tween;
    Note("resumed")();
  }

  Node& node = Root().AddChild("node");
  std::vector<std::string> notes;
};

TEST(EaseTest, MatchesTheStandardCurves) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutSine, 0.5f, 0.7071f},   {Ease::InBack, 0.5f, -0.0877f},
      {Ease::OutBack, 0.5f, 1.0877f},   {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::OutElastic, 0.5f, 1.0156f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndCompletesOnTime) {
  // Game time stands still here and the tween runs all the same, so it goes by real time.
  Time::SetScale(0);
  MoveX(node, 10, 0.4f).Delay(0.1f).OnStart(Note("start")).OnComplete(Note("end"));
  node.SetPosition({2, 0});
  RunSeconds(0.3f);
  // The start is read after the delay, as 2 and not 0. At 0.3 seconds the move is 0.2 into its
  // 0.4, halfway: 2 + 8 x 0.5 = 6.
  EXPECT_NEAR(X(), 6, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("start@6", "end@30"));
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
  // After 1.25 rounds from 0 to 4, restarting gives 1, returning 4 - 1 = 3 and adding up 4 + 1 =
  // 5.
  const std::pair<Loop, float> cases[] = {
      {Loop::Restart, 1}, {Loop::Yoyo, 3}, {Loop::Incremental, 5}};
  for (const auto& [kind, expected] : cases) {
    node.SetPosition({0, 0});
    MoveX(node, 4, 1).Loops(kForever, kind);
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), expected, 1e-3);
    KillTweens(node);
  }
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletesButFreesItsWaiter) {
  const Tween killed = MoveX(node, 1, 1).Id("slide").OnComplete(Note("killed"));
  Node& doomed = Root().AddChild("doomed");
  Scale(doomed, 2, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(Note("orphan"));
  Root().Add<Component>().StartRoutine(NoteAfter(killed));
  DelayedCall(node, 0.5f, [] { KillTweensWithId("slide"); });
  RunSeconds(2);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  // The kill at 0.5 seconds resumes the waiting routine although OnComplete never runs.
  EXPECT_THAT(notes, ElementsAre("resumed@30"));
}

TEST_F(TweenTest, ACallbackMayRestartItsOwnTween) {
  Tween tween = MoveX(node, 1, 0.1f);
  tween.OnComplete([&] {
    Note("end")();
    if (notes.size() < 2) tween.Restart();
  });
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("end@6", "end@12"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceChainsStartValuesAndRepeatsFromTheFirst) {
  Sequence(node)
      .Append(MoveX(node, 2, 0.5f))
      .Join(MoveY(node, 1, 0.25f))
      .AppendCallback(Note("middle"))
      .Append(MoveX(node, 6, 0.5f))
      .Loops(2)
      .OnComplete(Note("end"));
  RunSeconds(0.75f);
  // The second move starts from 2, where the first ended: 2 + 4 x 0.5 = 4. Half a second later the
  // second round is halfway from 0 to 2 again, at 1.
  EXPECT_NEAR(X(), 4, 1e-3);
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 1, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(node.Position(), Vec2(6, 1));
  EXPECT_THAT(notes, ElementsAre("middle@30", "middle@90", "end@120"));
}

TEST_F(TweenTest, APathKeepsAnEvenSpeedAndReportsItsPoints) {
  MovePath(node, {{3, 0}, {3, 1}}, 1, kStraight).OnWaypoint([&](int i) {
    Note(std::to_string(i))();
  });
  RunSeconds(0.5f);
  // The way is 3 + 1 = 4 long, so half the time covers 2, and the first point comes at three
  // quarters, frame 45.
  EXPECT_NEAR(X(), 2, 1e-3);
  RunSeconds(0.5f);
  EXPECT_EQ(node.Position(), Vec2(3, 1));
  EXPECT_THAT(notes, ElementsAre("0@45", "1@60"));
}

TEST_F(TweenTest, TurnsTheShortWayAndShakesBackToRest) {
  node.SetLocalAngle(350);
  RotateTo(node, 30, 1);
  ShakePosition(node, 1, {.strength = 2});
  RunSeconds(0.5f);
  // From 350 up through 0 to 30 is 40 degrees, and half of that ends at 10. The long way would
  // give 190.
  EXPECT_NEAR(node.LocalAngle(), 10, 1e-2);
  EXPECT_GT(Length(node.Position()), 0);
  RunSeconds(0.5f);
  EXPECT_EQ(node.Position(), Vec2(0, 0));
}

}  // namespace
}  // namespace tessory
