#pragma once

#include <deque>
#include <map>
#include <string>

#include "bot/bot.h"
#include "driver/driver.h"
#include "monkey/purchase_audit.h"
#include "monkey/session_audit.h"

namespace tessory {

// Plays like nobody should: any button, at any frame, with the clock, the ads and the network
// changing under it. It looks for whatever traps or robs a player.
class Monkey {
 public:
  // The seed also picks the screen and how far the player's record has come.
  explicit Monkey(uint64_t seed);

  // Plays for that long in game time. Returns what went wrong, or nothing.
  std::string Run(double seconds);

  Driver& driver() { return driver_; }
  // The last things it did, oldest first.
  const std::deque<std::string>& Trail() const { return trail_; }
  // How often each button was tapped.
  const std::map<std::string, int>& Taps() const { return taps_; }
  // Called after every frame.
  std::function<void()> onFrame;
  bool mayRelaunch = true;

 private:
  void PrepareRecord();
  void Launch();
  void Act();
  void TapSomething();
  void LetRowsRise();
  void PlayAWhile();
  void HoldStill();
  void TapJustAfterRelease(const std::vector<PointerRouter::Tappable>& buttons);
  void LiftFinger();
  void Meddle();
  void ProveTheGameGoesOn();
  void Watch();
  void Note(std::string what);
  void Fail(std::string why);
  double Seconds() const { return frames_ * double{Driver::kFrame}; }

  Random random_;
  Driver driver_;
  Bot bot_;
  // How often it plays on instead of tapping about.
  float zeal_;
  PurchaseAudit purchases_;
  SessionAudit session_;
  std::deque<std::string> trail_;
  std::map<std::string, int> taps_;
  std::string failure_;
  int64_t frames_ = 0;
  double lastChanceToTouch_ = 0;
};

}  // namespace tessory
