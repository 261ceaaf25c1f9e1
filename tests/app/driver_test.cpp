// The driver's language, as a script speaks it.
#include "driver/commands.h"
#include "engine/timing/time.h"
#include "session/session_fixture.h"

namespace tessory {
namespace {

using DriverTest = SessionTest;

constexpr char kDone[] = R"({"ok":true})";

std::string DownAt(Cell cell) {
  const PixelPoint at = PixelOf(cell);
  return fmt::format("down {} {}", at.x, at.y);
}

// There is one pointer, as on a device with multi-touch off.
TEST_F(DriverTest, APressWhileThePointerIsDownIsRefusedAndChangesNothing) {
  Play();
  ASSERT_EQ(Execute(game, DownAt({8, 5})), kDone);
  ASSERT_EQ(Execute(game, "wait 0.3"), kDone);
  const Observation before = Glance();
  const int64_t frame = Time::Frame();
  // Three ways to press: alone, in a tap and in a drag.
  for (const std::string& line :
       {DownAt({8, 0}), fmt::format("tap {}", kPause), std::string("drag 8,0 8,1")}) {
    EXPECT_EQ(Execute(game, line), R"({"ok":false,"error":"already down"})") << line;
  }
  // A refused command must not let the game run on, not even by one frame.
  EXPECT_EQ(Time::Frame(), frame);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(Glance().board, before.board);
  EXPECT_FALSE(Glance().still) << "the block has been let go";

  // The same drag works once the pointer is up, so the refusals left nothing behind that blocks
  // it.
  ASSERT_EQ(Execute(game, "up"), kDone);
  game.Wait(0.3);
  ASSERT_EQ(Execute(game, "drag 8,0 8,1"), kDone);
  game.Wait(0.6);
  // The score shows that the drag reached the board, not just that it was answered.
  EXPECT_EQ(Glance().score, SmallGame().score + 4);
}

}  // namespace
}  // namespace tessory
