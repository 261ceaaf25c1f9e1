// The monkey's watch on the session: what it lets pass, and what it reports.
#include "monkey/session_audit.h"

#include "board/board.h"
#include "session/game_manager.h"
#include "session/session_fixture.h"

namespace tessory {
namespace {

// Compared as a whole, so it must match the audit's wording exactly.
constexpr char kRestingDial[] = "the dial rests at 0 on a free game with nothing held";

class SessionAuditTest : public SessionTest {
 protected:
  SessionAuditTest() {
    // The audit looks after each frame, and the first fault is kept, since a later one may be only
    // its consequence.
    game.afterFrame = [this] {
      if (fault.empty()) fault = audit.Check();
    };
  }

  // As a row that is dropped leaves it.
  static void StopTheDialAtZero() {
    Board::I().PauseProgressbar();
    Board::I().timeCounter = 0;
  }

  SessionAudit audit;
  std::string fault;
};

// Twenty seconds are enough for the dial to reach 0 under the held block. The five after the
// release are as long as the next test needs for a report, so a dial still at rest would show.
TEST_F(SessionAuditTest, ARowThatWaitsForAHeldBlockPasses) {
  Play();
  game.Down(PixelOf({8, 5}));
  game.Wait(20);
  EXPECT_EQ(Glance().countdown, 0);
  game.Up();
  game.Wait(5);
  EXPECT_EQ(fault, "");
}

TEST_F(SessionAuditTest, ADialLeftAtZeroIsReportedAfterAFewSeconds) {
  Play();
  StopTheDialAtZero();
  // Silent after 3 seconds and reported after 5, so the audit's patience ends somewhere between.
  game.Wait(3);
  EXPECT_EQ(fault, "");
  game.Wait(2);
  EXPECT_EQ(fault, kRestingDial);
}

TEST_F(SessionAuditTest, AStateThatDoesNotGoWithTheScreenIsReported) {
  Play();
  Tap(kPause);
  ASSERT_TRUE(WaitForScreen("Pause"));
  game.Wait(1);
  EXPECT_EQ(fault, "");
  Tap("StatePause.OnResumeClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  GameManager::I().SetState(State::Pause);
  // One frame is enough: this mismatch gets no grace, unlike the resting dial.
  game.Frame();
  EXPECT_EQ(fault, "the session is Pause on Game");
}

}  // namespace
}  // namespace tessory
