/*
 * Checks how nodes and components wake, start, update, pause and end, and how a scene is loaded
 * over many frames. Witness components write their callbacks into a journal that the test owns, so
 * one list gives the order across several nodes, while Counter counts updates. A load builds its
 * parts, holds at kReady until AllowActivation, then wakes the nodes before it starts them.
 */
#include <gmock/gmock.h>

#include "engine/core/scene_load.h"
#include "engine/gfx/canvas.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;
using SceneTest = EngineTest;

class Witness : public Component {
 public:
  explicit Witness(Journal& journal) : journal_(journal) {}
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

 private:
  void Note(const char* what) { journal_.push_back(node().Name() + " " + what); }
  Journal& journal_;
};

struct Counter : Component {
  void Update() override { ++updates; }
  int updates = 0;
};

TEST_F(SceneTest, AHeldSceneWakesWholeBeforeAnythingStarts) {
  Journal journal;
  SceneLoad& load = SceneLoad::Begin(runtime.Game(), Template("Main", [&](Node& scene) {
                                       scene.AddChild("a").Add<Witness>(journal);
                                       // Added inactive, so it gets neither awake nor start and is
                                       // missing from the expected journal.
                                       scene.AddChild("hidden", false).Add<Witness>(journal);
                                       scene.AddChild("b").Add<Witness>(journal);
                                     }));
  RunFrames(5);
  EXPECT_EQ(load.Progress(), SceneLoad::kReady);
  EXPECT_THAT(journal, testing::IsEmpty());

  load.AllowActivation();
  RunFrames(SceneLoad::kWakeFrames);
  EXPECT_THAT(journal, ElementsAre("a awake", "b awake", "a start", "b start"));
  EXPECT_EQ(load.Progress(), 1);
}

TEST_F(SceneTest, ALargeSceneIsBuiltAPartAFrameAndWakesOverFewFramesBeforeItStarts) {
  constexpr int kParts = 3 * SceneLoad::kWakeFrames;
  Journal journal;
  Counter* counter = nullptr;
  std::vector<Template::Builder> parts{[&](Node& scene) { counter = &scene.Add<Counter>(); }};
  for (int i = 0; i < kParts; ++i) {
    // The index is copied because the builder runs in a later frame, when the loop variable is
    // gone.
    parts.emplace_back([&journal, i](Node& scene) {
      journal.push_back("build");
      scene.AddChild(std::to_string(i)).Add<Witness>(journal);
    });
  }
  SceneLoad& load = SceneLoad::Begin(runtime.Game(), Template("Main", std::move(parts)));
  std::vector<Journal> frames;
  const auto runFrame = [&] {
    journal.clear();
    RunFrames(1);
    frames.push_back(journal);
  };

  // Two frames go by before the first part that writes to the journal; from then on a frame builds
  // one part.
  RunFrames(2);
  for (int i = 0; i < kParts; ++i) {
    runFrame();
    EXPECT_THAT(frames.back(), ElementsAre("build")) << "part " << i;
  }
  EXPECT_EQ(load.Progress(), SceneLoad::kReady);
  journal.clear();
  RunFrames(3);
  EXPECT_THAT(journal, testing::IsEmpty()) << "it waits to be allowed";

  frames.clear();
  // The loop below is bounded at twice the allowed frames, so a load that never finishes fails the
  // test instead of hanging it.
  load.AllowActivation();
  while (load.Progress() < 1 && std::ssize(frames) < 2 * SceneLoad::kWakeFrames) runFrame();
  ASSERT_LE(frames.size(), SceneLoad::kWakeFrames);
  EXPECT_GT(frames.size(), 2u) << "the wake is spread out";
  EXPECT_EQ(counter->updates, 0) << "the root's own component waits for the others";

  const auto isStart = [](const std::string& entry) { return entry.ends_with("start"); };
  Journal wakes, starts;
  for (const Journal& frame : frames) {
    EXPECT_FALSE(frame.empty()) << "no frame is idle";
    for (const std::string& entry : frame) {
      EXPECT_TRUE(isStart(entry) || starts.empty()) << entry << " after a start";
      (isStart(entry) ? starts : wakes).push_back(entry.substr(0, entry.find(' ')));
    }
  }
  EXPECT_EQ(wakes.size(), kParts);
  EXPECT_EQ(starts, wakes) << "they start in the order they woke";
  EXPECT_THAT(frames.back(), testing::Each(testing::EndsWith("start")));
  EXPECT_EQ(frames.back().size(), kParts) << "all start in a frame of their own";
  RunFrames(1);
  EXPECT_EQ(counter->updates, 1);
}

TEST_F(SceneTest, DestroyingEmptiesHandlesAndEndsListenersAtOnce) {
  Journal journal;
  Node& parent = Root().AddChild("parent");
  const Handle<Witness> witness = parent.AddChild("child").Add<Witness>(journal);
  Signal<> signal;
  signal.Connect(*witness, [&] { journal.push_back("heard"); });

  parent.Destroy();
  signal.Emit();

  EXPECT_FALSE(witness);
  // No frame has run, so there is no start. Destroying the parent reaches the child at once, which
  // is disabled before it is destroyed.
  EXPECT_THAT(journal, ElementsAre("child awake", "child disable", "child destroy"));
}

TEST_F(SceneTest, OnlyActiveAndEnabledComponentsUpdate) {
  Counter& counter = Root().AddChild("parent").AddChild("child").Add<Counter>();
  RunFrames(2);
  counter.node().Parent()->SetActive(false);
  RunFrames(2);
  counter.node().Parent()->SetActive(true);
  counter.SetEnabled(false);
  RunFrames(2);
  // Both updates come from the first two frames; the inactive parent and then the disabled
  // component block the other four.
  EXPECT_EQ(counter.updates, 2);
}

TEST_F(SceneTest, ACoverPausesTheGameAndHoldsItsCallbacksWhileTheOverlayRuns) {
  Journal journal;
  Root().AddChild("game").Add<Witness>(journal);
  const Counter& game = Root().Add<Counter>();
  const Counter& overlay = runtime.Overlay().Root().Add<Counter>();
  RunFrames(1);
  journal.clear();

  runtime.Cover();
  // Posted while the game is covered, it is held back and arrives after resume and focus.
  RunOnMainThread([&] { journal.push_back("callback"); });
  RunFrames(10);
  runtime.Uncover();
  RunFrames(1);

  // One frame before the cover and one after it. The overlay also runs the ten in between: 1 + 10
  // + 1 = 12.
  EXPECT_EQ(game.updates, 2);
  EXPECT_EQ(overlay.updates, 12);
  EXPECT_THAT(journal,
              ElementsAre("game blur", "game pause", "game resume", "game focus", "callback"));
}

TEST_F(SceneTest, AnchorsFollowTheScreenAndReparentingKeepsTheWorldPose) {
  Node& canvas = Root().AddChild("canvas");
  canvas.Add<Canvas>().FitToScreen(kMenuLayout);
  Node& corner = canvas.AddChild("corner").SetAnchor(anchor::kTopRight);
  corner.SetAnchoredPosition({-64, -32}).SetLocalAngle(-30);
  // The camera moves before the measurement, so the pixel comes out right only if the canvas moves
  // along with it.
  MainCamera().SetPosition({0, 0.55f});

  const PixelPoint at = MainCamera().ToPixel(corner.Position());
  EXPECT_NEAR(at.x, 480, 0.01);
  EXPECT_NEAR(at.y, 30, 0.01);

  const Vec2 before = corner.Position();
  // The new parent is turned by 90 and scaled by 3, so the local pose must change to keep the
  // world pose. The angle set as -30 reads back as 330.
  corner.SetParent(Root().AddChild("other").SetLocalScale(3).SetLocalAngle(90).SetPosition({1, 2}));
  EXPECT_NEAR(Distance(corner.Position(), before), 0, 1e-4);
  EXPECT_NEAR(corner.Angle(), 330, 1e-3);
}

TEST(RunStateTest, ANewRunMeetsNothingOfTheLast) {
  struct Tally {
    int count = 0;
  };
  platform::VirtualMachine machine;
  for (int run = 0; run < 2; ++run) {
    // This runtime ends with its pass of the loop, while the machine lives on. A Tally carried
    // over would count 2 in the second pass.
    const Runtime runtime(machine.AsMachine(), {});
    EXPECT_EQ(++PerRun<Tally>().count, 1);
  }
}

}  // namespace
}  // namespace tessory
