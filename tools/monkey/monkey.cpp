/*
 * Plays the game through the Driver with random choices drawn from a seed, mixing a bot's
 * purposeful play with stray taps, odd timing and changes to the device. Run repeats Act and now
 * and then proves that play can go on, while Watch checks the game after every frame, also in the
 * middle of an action. The first fault is kept in failure_, which ends the loops, and Note keeps
 * the trail that led there. A press is refused while the pointer is down, so actions that press
 * lift the finger first.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_load.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr size_t kTrailLength = 60;
constexpr double kLongestTrap = 30;
constexpr double kVideoSeconds = 5.2;
// At the driver's 60 frames a second, this is one look per second of game time.
constexpr int kFramesBetweenLooks = 60;
constexpr double kSecondsBetweenProofs = 120;
constexpr platform::ScreenSize kScreens[] = {{540, 960}, {540, 1170}, {768, 1024}};

DriverOptions OptionsFor(uint64_t seed) {
  // The seed also picks the screen: seed 3 gives 540 by 960, seed 4 gives 540 by 1170, seed 5
  // gives 768 by 1024.
  return {.screen = kScreens[seed % std::size(kScreens)], .seed = seed};
}

// Two rows of high values with rewards on them, a few merges from a goal block.
GameProgressSnapshot GameNearItsGoal(Random& random) {
  // The first row goes just above the bottom one, the second onto the bottom itself.
  constexpr int kRows[2][kBoardCols] = {{24, 24, 23, 22, 22, 21}, {20, 19, 21, 20, 19, 23}};
  GameProgressSnapshot game{
      .score = 5000, .numBlock20 = random.Range(0, 5), .highestNum = 24, .startFrom = 5};
  for (int col = 0; col < kBoardCols; ++col) {
    for (const int row : {0, 1}) game.blocks[{kBottomRow - 1 + row, col}].num = kRows[row][col];
  }
  for (const BlockRewards rewards :
       {BlockRewards{.coin = true}, {.spinWheel = true}, {.key = true}}) {
    // Two rewards may draw the same column; the later then replaces the earlier, so a game can
    // hold fewer than three.
    game.blocks[{kBottomRow - 1, random.Range(0, kBoardCols)}].rewards = rewards;
  }
  return game;
}

// Casts a ray at the middle of the view and names the node it hits by its path, built from the
// node up by putting each parent in front.
std::string WhatTakesTouches() {
  DisplayList list;
  list.Build(SceneRoot(), MainCamera().View());
  const Graphic* hit = list.Raycast(MainCamera().Position());
  std::string path;
  for (const Node* node = hit ? &hit->node() : nullptr; node; node = node->Parent())
    path.insert(0, "/" + node->Name());
  return hit ? path : "nothing";
}

}  // namespace

Monkey::Monkey(uint64_t seed)
    : random_(seed),
      driver_(OptionsFor(seed)),
      bot_(driver_, seed),
      zeal_(random_.Pick(std::array{0.15f, 0.5f, 0.8f})) {
  // Wraps the hook that is already there, which must not be empty, as calling an empty
  // std::function throws. onFrame is tested on each frame, so it can be set after construction.
  driver_.afterFrame = [this, audit = std::move(driver_.afterFrame)] {
    audit();
    Watch();
    if (onFrame) onFrame();
  };
  // Comes before any launch, so the game starts on this record.
  PrepareRecord();
}

void Monkey::PrepareRecord() {
  // A quarter of the runs start with an empty record. Of the others, a quarter have only the
  // tutorial done and some coins, about 19% of all, and the remaining 56% also get boosters and a
  // high number.
  if (random_.Value() < 0.25f) return;
  platform::Preferences& prefs = driver_.machine.prefs;
  for (const char* flag : {"finishTutorial", "did_complete_tutorial"}) prefs.SetInt(flag, 1);
  prefs.SetInt("coin", random_.Pick(std::array{0, 60, 400, 5000, 100000}));
  if (random_.Value() < 0.25f) return;
  prefs.SetInt(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, 1);
  prefs.SetInt(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS, 1);
  prefs.SetInt("highestnumber_1", random_.Pick(std::array{9, 14, 19, 24, 25, 25}));
  prefs.SetInt("STOP_NUMBERS", random_.Range(0, 55));
  // Three of the six picks above reach 24, so about half of these records also hold a game to
  // continue.
  if (prefs.GetInt("highestnumber_1") >= 24)
    prefs.SetString("gameprogress_1", GameNearItsGoal(random_).ToJson());
}

// Returns the first failure, or an empty string. The time is looked at between actions only, so
// the last action may run past the end.
std::string Monkey::Run(double seconds) {
  if (!driver_.IsRunning()) Launch();
  const double end = Seconds() + seconds;
  for (double nextProof = Seconds() + kSecondsBetweenProofs; failure_.empty() && Seconds() < end;) {
    Act();
    if (Seconds() < nextProof) continue;
    ProveTheGameGoesOn();
    // Counted from the end of the proof, which can itself take minutes.
    nextProof = Seconds() + kSecondsBetweenProofs;
  }
  return failure_;
}

void Monkey::Launch() {
  driver_.Launch();
  purchases_.Attach();
  // Works because Glance reports "Launch" until the state manager is active.
  if (!driver_.WaitUntil([] { return Glance().screen != "Launch"; })) Fail("the launch never ends");
}

void Monkey::Act() {
  const Observation seen = Glance();
  // Half the time the video is waited out; otherwise the usual choices apply, so it can also be
  // tapped or interrupted.
  if (seen.overlay == "rewarded" && random_.Value() < 0.5f) {
    driver_.Wait(kVideoSeconds);
  } else if (random_.Value() < 0.16f) {
    Meddle();
  } else if (random_.Value() > zeal_) {
    // zeal_ is the chance to play with purpose once meddling is ruled out. At 0.8 about 17% of the
    // choices land here (0.84 times 0.2), at 0.15 about 71%.
    TapSomething();
  } else if (seen.screen != "Game" || !seen.overlay.empty()) {
    Note("onward");
    LiftFinger();
    bot_.TapOnward();
  } else {
    const float way = random_.Value();
    if (way < 0.1f) {
      LetRowsRise();
    } else if (way < 0.2f) {
      HoldStill();
    } else {
      PlayAWhile();
    }
  }
  // Mostly in the middle of whatever that started.
  driver_.Wait(random_.Value() < 0.5f ? random_.Range(0.f, 0.5f) : random_.Range(0.f, 3.f));
}

// Prefers the buttons that it has tapped least, or it would seldom get past the first screens.
void Monkey::TapSomething() {
  // Needs State, as Glance leaves the buttons empty.
  const auto buttons = driver_.State().buttons;
  if (buttons.empty()) return;
  LiftFinger();
  const auto &one = random_.Pick(buttons), &other = random_.Pick(buttons);
  // The better of two draws: with counts of 12 and 3, the second is tapped. A tie goes to the
  // first, and a button not seen before counts as zero.
  const auto& button = taps_[one.name] <= taps_[other.name] ? one : other;
  ++taps_[button.name];
  Note("tap " + button.name);
  driver_.TapAt(button.at);
  if (random_.Value() > 0.2f) return;

  driver_.Wait(random_.Range(0.f, 0.3f));
  // Both come from the list taken before the first tap, so this presses a place whose button may
  // have gone or changed since.
  const auto& second = random_.Value() < 0.6f ? button : random_.Pick(buttons);
  Note("tap again where was " + second.name);
  driver_.TapAt(second.at);
}

// Towards a game over.
void Monkey::LetRowsRise() {
  constexpr std::string_view kPushRow = "StateGame.OnButtonPushNewRowClicked";
  Note("rows");
  LiftFinger();
  // The button is looked for again before each tap, as a risen row may end the game and take it
  // away, and Tap needs it.
  for (int rows = random_.Range(2, 10); rows > 0 && driver_.FindButton(kPushRow); --rows) {
    driver_.Tap(kPushRow);
    driver_.Wait(random_.Range(0.2f, 1.f));
  }
}

void Monkey::PlayAWhile() {
  // Or it would hold the block that the bot waits to see still.
  LiftFinger();
  // The board waits for a tap before play starts, so this turn goes to that.
  if (driver_.FindButton("StateGame.OnTapToPlay") ||
      driver_.FindButton("StateGame.OnTapToContinue")) {
    return bot_.TapOnward();
  }
  const int moves = random_.Range(1, 25);
  const bool well = random_.Value() < 0.7f;
  // Checked before each move, since one may end the game or uncover a fault.
  for (int i = 0; i < moves && failure_.empty() && Glance().screen == "Game"; ++i) {
    // Noted inside the loop, so that nothing is logged when no move is made.
    if (i == 0) Note(fmt::format("up to {} {} moves", moves, well ? "good" : "wild"));
    well ? bot_.PlayWell() : bot_.PlayWildly();
  }
}

void Monkey::Meddle() {
  const auto anywhere = [this] {
    const Vec2 screen = MainCamera().ScreenPixels();
    return PixelPoint{random_.Range(0.f, screen.x), random_.Range(0.f, screen.y)};
  };
  // One draw split into bands: 25 in 100 for back, 20 each for a swipe and the background, 8 for
  // the clock, 10 for ads, 5 for the network, 9 for a wait and 3 for a relaunch.
  const int choice = random_.Range(0, 100);
  if (choice < 25) {
    Note("back");
    driver_.Back();
  } else if (choice < 45) {
    Note("swipe");
    LiftFinger();
    driver_.Down(anywhere());
    for (int i = random_.Range(0, 6); i > 0; --i) driver_.Move(anywhere());
    // Sometimes the finger stays down through what comes next, until the next press.
    if (random_.Value() < 0.8f) driver_.Up();
  } else if (choice < 65) {
    // From a moment to 25 hours, so that the last also crosses a day's end.
    const double away = random_.Pick(std::array{1, 1, 40, 40, 8000, 90000});
    Note(fmt::format("background {}", away));
    driver_.Background(away);
  } else if (choice < 73) {
    const double shift = random_.Pick(std::array{120, 3600, 86400, 3 * 86400, -3600, -86400});
    Note(fmt::format("clock {}", shift));
    // Moves the clock with no frames run, and backwards too, as when a player sets the device's
    // time.
    driver_.machine.clock.Advance(shift);
  } else if (choice < 83) {
    const int mode = random_.Pick(std::array{0, 0, 0, 1, 2});
    // The names are indexed by the same number that is cast to AdsMode, so both must keep one
    // order.
    Note(fmt::format("ads {}", std::array{"normal", "none", "fail"}[mode]));
    driver_.SetAds(static_cast<AdsMode>(mode));
  } else if (choice < 88) {
    driver_.machine.system.networkReachable = random_.Value() < 0.75f;
    // Comes after the change, so that the trail shows the new state.
    Note(fmt::format("network {}", driver_.machine.system.networkReachable));
  } else if (choice < 97) {
    const double idle = random_.Pick(std::array{6, 6, 20, 100});
    Note(fmt::format("wait {}", idle));
    driver_.Wait(idle);
  } else if (mayRelaunch && !purchases_.IsAnythingOwed()) {
    // Reached only when relaunching is allowed and nothing bought is still owed. Otherwise this
    // turn does nothing.
    Note("quit and launch");
    driver_.Quit();
    Launch();
  }
}

// Often until its row is due, which waits for the hold. Then the back key, or a release with a tap
// in the frames that follow, while the block slides back to its cell.
void Monkey::HoldStill() {
  std::vector<Cell> blocks;
  // Taken before the press, because its buttons are the ones tapped after the release.
  const Observation seen = driver_.State();
  for (const Cell cell : kCellsFromTop) {
    if (seen.board[cell.row][cell.col] > 0) blocks.push_back(cell);
  }
  // Random picks need something to pick from, and an empty board has nothing to hold.
  if (blocks.empty()) return;
  const Cell block = random_.Pick(blocks);
  // With 4 seconds on the countdown, the first case holds for 4 to 6 seconds, past the moment when
  // the row is due.
  const double hold =
      random_.Value() < 0.5f ? seen.countdown + random_.Range(0.f, 2.f) : random_.Range(0.f, 3.f);
  Note(fmt::format("hold {},{} still for {:.2f}, {:.2f} before the row", block.row, block.col, hold,
                   seen.countdown));
  LiftFinger();
  driver_.Down(PixelOf(block));
  driver_.Wait(hold);
  if (random_.Value() < 0.4f) {
    Note("back while holding");
    driver_.Back();
    driver_.Wait(random_.Range(0.f, 1.f));
  }
  Note("release");
  driver_.Up();
  if (random_.Value() < 0.5f) TapJustAfterRelease(seen.buttons);
}

// On a button that could be reached before the press, as when a frame stalls.
void Monkey::TapJustAfterRelease(const std::vector<PointerRouter::Tappable>& buttons) {
  // A block that has not left its cell takes 0.04 s to slide back, and the release took a frame.
  constexpr int kSlideBackFrames = 2;
  if (buttons.empty()) return;
  const auto& button = random_.Pick(buttons);
  // Range leaves out its upper end, so this gives 0, 1 or 2. The slide's 0.04 s is 2.4 frames;
  // less the one for the release, 1.4 remain, which two frames cover.
  const int frames = random_.Range(0, kSlideBackFrames + 1);
  Note(fmt::format("tap {} {} frames after", button.name, frames));
  for (int frame = 0; frame < frames; ++frame) driver_.Frame();
  driver_.TapAt(button.at);
}

void Monkey::LiftFinger() {
  // Does nothing when no press is held, so callers need not check.
  if (!driver_.IsDown()) return;
  Note("lift the finger");
  driver_.Up();
}

// Buttons that can be reached but lead nowhere are a trap too. So from wherever it is, taps alone
// must lead to a board on which something can be moved.
void Monkey::ProveTheGameGoesOn() {
  constexpr double kPatience = 240;
  Note("prove that the game goes on");
  LiftFinger();
  const double limit = Seconds() + kPatience;
  while (failure_.empty()) {
    const Observation before = Glance();
    // A move is tried only where the board is in reach; anywhere else goes straight to a tap.
    if (before.screen == "Game" && before.overlay.empty() && !before.shield) {
      bot_.PlayWildly();
      const Observation after = Glance();
      // Proof takes a board that has changed and is still in motion right after the move, with the
      // game screen still showing.
      if (after.screen == "Game" && after.board != before.board && !after.still) return;
    }
    // Tested after the attempt, so a game that becomes playable at the last moment still passes.
    if (Seconds() > limit) return Fail("no taps lead back to a game that can be played");
    // A random tap now and then breaks a circle in which the bot's own choice leads back to the
    // same place.
    random_.Value() < 0.1f ? TapSomething() : bot_.TapOnward();
    driver_.Wait(0.3);
  }
}

// Called from the driver's frame hook, so it also runs during waits. It only records a fault; the
// loops see failure_ and stop later.
void Monkey::Watch() {
  ++frames_;
  if (!bot_.Fault().empty()) Fail(bot_.Fault());
  if (const std::string fault = purchases_.Check(); !fault.empty()) Fail(fault);
  if (const std::string fault = session_.Check(); !fault.empty()) Fail(fault);
  // The checks above are made on every frame. Those below gather every button and text and read
  // the saves, so they run once in 60.
  if (frames_ % kFramesBetweenLooks != 0) return;

  const Observation seen = driver_.State();
  const bool isBoardInReach = seen.screen == "Game" && !seen.shield && seen.still;
  // Either a reachable button or a still, unshielded board restarts the count. The trap is
  // reported once 30 seconds have passed since the last such look.
  if (!seen.buttons.empty() || isBoardInReach) lastChanceToTouch_ = Seconds();
  if (Seconds() - lastChanceToTouch_ > kLongestTrap)
    Fail("no touch can do anything; in the middle lies " + WhatTakesTouches());
  for (const Mode mode : {Mode::Classic, Mode::Endless}) {
    // A mode without a save is fine; one that claims a save must give a snapshot, and the raw text
    // goes into the message.
    if (SaveLoad::HasGameData(mode) && !SaveLoad::LoadSnapshot(mode))
      Fail("the saved game does not load: " + SaveLoad::Load(mode));
  }
  // What the virtual machine records would otherwise grow without end.
  driver_.machine.Forget();
}

void Monkey::Note(std::string what) {
  // Nothing is added after a failure, so the trail ends with what led to it.
  if (!failure_.empty()) return;
  const Observation seen = Glance();
  // A line reads like "12.50 Launch/None: back", with the time padded to nine places. Only the
  // last of the popups is named.
  trail_.push_back(fmt::format("{:9.2f} {}/{}{}{}{}: {}", Seconds(), seen.screen, seen.session,
                               seen.popups.empty() ? "" : "+" + seen.popups.back(),
                               seen.overlay.empty() ? "" : " under " + seen.overlay,
                               seen.shield ? " shielded" : "", what));
  Log::Info("monkey: {}", trail_.back());
  // One line is added per call, so dropping one is enough to hold the limit.
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

void Monkey::Fail(std::string why) {
  // The first fault wins, as later ones may only follow from it.
  if (!failure_.empty()) return;
  // Must come before failure_ is set, or Note would drop this line.
  Note("FAILED");
  failure_ = std::move(why);
}

}  // namespace tessory
