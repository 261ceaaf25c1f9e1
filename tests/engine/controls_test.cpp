/*
 * Drives toggles, scroll views, paged lists, layout rows and text fields with simulated touches,
 * keys and frames on a 540 x 960 canvas. The fixture turns a drag into a press and evenly spaced
 * moves, leaving the release to the test, so that speed and resting time before it can be chosen.
 * Toggles and the text field report into one shared list of strings, which shows both what was
 * announced and in which order.
 */
#include <gmock/gmock.h>

#include "engine/gfx/canvas.h"
#include "engine/text/text.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

// On a canvas whose units are pixels.
class ControlsTest : public EngineTest {
 protected:
  // The centre of the screen, which is also the canvas origin, so views and targets left at
  // position zero lie under it.
  static constexpr PixelPoint kMiddle{270, 480};

  ControlsTest() { canvas.Add<Canvas>().FitToScreen({540, 960}); }

  static Node& AddTarget(Node& parent, Vec2 position = {0, 0}) {
    Node& node = parent.AddChild("target").SetSize({80, 80}).SetAnchoredPosition(position);
    node.Add<TouchArea>();
    return node;
  }

  Toggle& AddToggle(const std::string& name, float x, ToggleGroup& group) {
    Toggle& toggle = AddTarget(canvas, {x, 0}).Add<Toggle>();
    toggle.SetGroup(group);
    // The name is captured by value because the listener runs long after this call has returned.
    toggle.OnChange(name, [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }

  template <class View>
  View& AddView() {
    return canvas.AddChild("view").SetSize({400, 400}).Add<View>();
  }

  // From the middle, by so many pixels to the right and down, and stays down.
  void Drag(Vec2 by, int frames = 10) {
    Touch(Input::PointerDown, kMiddle);
    for (int i = 1; i <= frames; ++i) {
      // The steps are equal, so fewer frames mean a faster finger: 60 pixels in 4 frames are 15 a
      // frame.
      Touch(Input::PointerMove, {kMiddle.x + by.x * i / frames, kMiddle.y + by.y * i / frames});
    }
  }
  // Lifts the finger where it already is, so the release adds no movement of its own.
  void Release() { Touch(Input::PointerUp, runtime.pointer().Position()); }

  Node& canvas = Root().AddChild("canvas");
  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  Toggle& a = AddToggle("a", -100, group);
  Toggle& b = AddToggle("b", 100, group);
  Node& tick = b.node().AddChild("tick");
  b.SetGraphics(tick);
  EXPECT_FALSE(tick.IsActive());

  Tap(a);
  Tap(b);
  Tap(b);
  // The old toggle reports before the new one, and the second tap on b says nothing because the
  // group refuses to let its last toggle go off.
  EXPECT_THAT(heard, ElementsAre("a on", "a off", "b on"));
  EXPECT_TRUE(tick.IsActive());

  // Turning a on silently still turns b off, and that is silent too: the list stays at three
  // entries.
  a.SetOnWithoutNotice(true);
  EXPECT_FALSE(b.IsOn());
  EXPECT_EQ(heard.size(), 3u);

  group.allowAllOff = true;
  Tap(a);
  EXPECT_EQ(group.ActiveToggle(), nullptr);

  // Once out of the group, b no longer affects a, so both can be on together.
  b.SetGroup(nullptr);
  Tap(a);
  Tap(b);
  EXPECT_TRUE(a.IsOn() && b.IsOn());
}

TEST_F(ControlsTest, ASwipeScrollsAndCoastsWithoutTappingWhatItBeganOn) {
  ScrollView& view = AddView<ScrollView>();
  view.SetContentLength(2000);
  // Hung 200 below the top of a view 400 high, the item lies under the middle, where the drag
  // starts.
  Node& item = AddTarget(view.Content(), {0, -200}).SetAnchor(anchor::kTop);
  Toggle& toggle = item.Add<Toggle>();

  Drag({0, -100});
  EXPECT_TRUE(view.IsDragging());
  EXPECT_NEAR(MainCamera().ToPixel(item.Position()).y, kMiddle.y - 100, 0.1f);
  Release();
  RunSeconds(3);
  // The finger accounts for 100 of this; the rest is coasting after the release.
  EXPECT_GT(view.Offset(), 250);
  EXPECT_EQ(view.Velocity(), Vec2(0, 0));
  EXPECT_FALSE(toggle.IsOn());

  // Past an offset of 250 the item, only 200 below the top, has left the view, so it must be
  // brought back before it can be tapped.
  view.ScrollToStart();
  Tap(item);
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ControlsTest, TheEndsGiveAndSpringBack) {
  ScrollView& view = AddView<ScrollView>();
  view.SetContentLength(600);
  Drag({0, 200});
  // The content is 600 long in a view of 400, so offsets run from 0 to 200. Pulled 200 past the
  // start, it gives only part of the way.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
  Release();
  RunSeconds(1);
  EXPECT_EQ(view.Offset(), 0);

  // Three frames for 190 pixels leave enough speed to carry on to the end, where it must settle on
  // exactly 200.
  Drag({0, -190}, 3);
  Release();
  RunSeconds(2);
  EXPECT_EQ(view.Offset(), 200);
}

TEST_F(ControlsTest, PagesAreBuiltOnceInOrderAndHiddenOutOfView) {
  PagedList& list = AddView<PagedList>();
  std::vector<int> built;
  list.Init(5, [&](Node&, int index) { built.push_back(index); });
  EXPECT_THAT(built, ElementsAre(0));

  // Pages 0 and 2 are each visited more than once, yet the builder must run a single time for
  // each.
  list.JumpTo(2);
  list.JumpTo(0);
  list.SnapTo(2);
  RunSeconds(1);
  EXPECT_THAT(built, ElementsAre(0, 1, 2));
  EXPECT_NEAR(list.Page(2)->Position().x, 0, 0.001f);
  EXPECT_NEAR(list.Page(2)->Size().x, 400, 0.01f);
  EXPECT_TRUE(list.Page(2)->Get<Canvas>()->IsEnabled());
  EXPECT_FALSE(list.Page(1)->Get<Canvas>()->IsEnabled());

  // An index past the end is held to the last page, 4 of 0 to 4.
  list.SnapTo(99);
  RunSeconds(1);
  EXPECT_EQ(list.NearestPage(), 4);
}

TEST_F(ControlsTest, AReleasedPageSnapsToTheNearestUnlessAListenerChooses) {
  PagedList& list = AddView<PagedList>();
  list.Init(3, [](Node&, int) {});
  std::vector<int> nearest;
  list.nearestPageChanged.Connect(list, [&](int page) { nearest.push_back(page); });

  Drag({-250, 0});
  // Resting lets the speed die away, so position alone decides: page 1's corner is at 400 - 250 =
  // 150, nearer than page 0's.
  RunSeconds(0.3f);
  EXPECT_NEAR(list.PageCornerX(1), 150, 0.1f);
  EXPECT_NEAR(list.Velocity().x, 0, 1);
  Release();
  RunSeconds(1);
  EXPECT_EQ(list.PageCornerX(1), 0);

  list.dragEnded.Connect(list, [&] {
    // A drag of 60 is far short of half a page and would fall back to page 1; the listener's
    // SnapTo takes precedence over that.
    if (list.Velocity().x < -50) list.SnapTo(list.NearestPage() + 1);
  });
  Drag({-60, 0}, 4);
  Release();
  RunSeconds(1);
  EXPECT_EQ(list.PageCornerX(2), 0);
  EXPECT_THAT(nearest, ElementsAre(1, 2));
}

TEST_F(ControlsTest, ARowFollowsItsTextAndItsActiveChildren) {
  Node& row = canvas.AddChild("row").SetSize({0, 80});
  row.Add<LayoutRow>(RowStyle{.spacing = 10, .padding = 5, .fitToChildren = true});
  Node& icon = AddTarget(row);
  Text& label = row.AddChild("label").Add<Text>("1");
  label.SetNumber(12345);
  RunFrames(1);
  const float width = label.PreferredSize().x;
  // 5 + 80 + 10 + width + 5. From the left edge at -(100 + width) / 2, the icon's centre is 45
  // further in.
  EXPECT_FLOAT_EQ(row.Size().x, 100 + width);
  EXPECT_NEAR(icon.LocalPosition().x, -(10 + width) / 2, 0.01f);
  EXPECT_NEAR(label.node().LocalPosition().x, 45, 0.01f);

  icon.SetActive(false);
  row.Get<LayoutRow>()->Rebuild();
  // An inactive child takes neither room nor spacing, so the label is centred alone.
  EXPECT_NEAR(label.node().LocalPosition().x, 0, 0.01f);
}

TEST_F(ControlsTest, ACrowdedRowSqueezesItsTextAndAColumnRunsDown) {
  Node& row = canvas.AddChild("row").SetSize({150, 80});
  AddTarget(row);
  Text& label = row.AddChild("label").Add<Text>("1234567890");
  row.Add<LayoutRow>().Rebuild();
  // The target keeps its 80 and the text gets the remaining 70.
  EXPECT_NEAR(label.node().Size().x, 70, 0.01f);

  Node& column = canvas.AddChild("column").SetSize({80, 400});
  Node& first = AddTarget(column);
  Node& second = AddTarget(column).SetPivot(anchor::kTop);
  column.Add<LayoutRow>(RowStyle{.axis = Axis::Vertical, .align = RowAlign::Start}).Rebuild();
  // The top edge is at 200, so the first centre is at 160. The second begins at 120, and its pivot
  // is its own top edge.
  EXPECT_EQ(first.LocalPosition(), Vec2(0, 160));
  EXPECT_EQ(second.LocalPosition(), Vec2(0, 120));
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
  Text& label = canvas.AddChild("label").Add<Text>();
  TextField& field = AddTarget(canvas).Add<TextField>(label, "Name");
  field.submitted.Connect(field, [&](const std::string& value) { heard.push_back(value); });
  const auto send = [&](const platform::InputEvent& event) {
    runtime.Receive(event);
    RunFrames(1);
  };

  send({.kind = Input::Text, .text = "x"});
  EXPECT_EQ(label.text(), "Name");
  Tap(field);
  send({.kind = Input::Text, .text = "café"});
  // Backspace must remove the whole é, which is two bytes in UTF-8. Enter then submits and ends
  // the focus, so the last x is lost.
  send({.kind = Input::Key, .key = '\b'});
  send({.kind = Input::Key, .key = '\r'});
  send({.kind = Input::Text, .text = "x"});
  EXPECT_THAT(heard, ElementsAre("caf"));
  EXPECT_EQ(label.text(), "caf");
}

}  // namespace
}  // namespace tessory
