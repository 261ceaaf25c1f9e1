// The launch, the tutorial, the board and what opens from it.
#include <span>

#include "foundation/record/game_data.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "tour/tour.h"
#include "tour/visitor.h"

namespace tessory {
namespace {

// Handler names serve both as buttons to tap and as landmarks that prove an arrival.
constexpr char kPause[] = "StateGame.OnButtonPauseClicked";
constexpr char kBooster[] = "BoosterItem.OnBoosterClicked";
constexpr char kTipOk[] = "StateTip.OnOkClicked";
constexpr char kNext[] = "Compliment.OnButtonNextClicked";
constexpr char kClaim[] = "StateGetReward.OnClaimClicked";
constexpr char kNoThanks[] = "StateContinue.OnNothanksClicked";
constexpr char kReplay[] = "StateEnd.OnReplayClicked";
constexpr char kStart[] = "StateStartFrom.OnButtonPlayClicked";
constexpr char kCoinOffer[] = "ButtonCountdown.OnButtonClicked";

// Plays the first movesMade of the six tutorial moves, so movesMade must not exceed 6. Each move
// lists the cells where the dragged block starts, turns and stops; row 8 is the bottom one.
Visitor& Tutorial(Visitor& v, size_t movesMade) {
  const std::vector<Cell> moves[]{
      {{8, 0}, {7, 0}, {7, 2}, {8, 2}}, {{8, 1}, {8, 2}}, {{7, 5}, {7, 3}, {8, 3}},
      {{8, 2}, {7, 2}, {7, 5}, {8, 5}}, {{8, 4}, {8, 5}}, {{8, 3}, {8, 5}}};
  // The visitor's constructor has stored the tutorial as finished. Clearing the prefs before the
  // launch makes this a first run again.
  v.driver.machine.prefs.DeleteAll();
  v.Launch().Until("Tutorial").Wait(2);
  for (const auto& move : std::span(moves).first(movesMade)) v.Drag(move).Wait();
  return v;
}

// Opens a game in which one booster is still to be introduced. The key is set back to 0 over the
// constructor's 1, and this has to happen before Play, which launches the game.
Visitor& MeetBooster(Visitor& v, std::string_view unlockKey) {
  GameProgressSnapshot saved = LivelyGame();
  saved.highestNum = 12;
  for (const Cell cell : kCellsFromTop) {
    // Lowers the blocks that would exceed the new highest number: 16 becomes 12 and 13 becomes 9,
    // while 12 and below stay.
    if (int& value = saved.blocks[cell].num; value > 12) value -= 4;
  }
  return v.With(unlockKey, 0).With("WillOpenTutorialBooster", 1).Play(saved);
}

Visitor& MeetClock(Visitor& v) {
  return MeetBooster(v, GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME);
}

Visitor& MeetSaw(Visitor& v) {
  return MeetBooster(v, GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS);
}

// Starts from a board without any tags, then moves the clock on by 301 seconds. Playing that time
// out would not do, since Until gives up after about 40 seconds.
Visitor& CoinOffer(Visitor& v) {
  // It stays away while a block carries the wheel's tag.
  v.Play(GameOneMoveFrom(9)).driver.machine.clock.Advance(301);
  return v.Until(kCoinOffer).Wait(1);
}

// Merges the two blocks of value - 1 in the bottom left corner, so 10 comes from two nines. It
// returns right after the drag, and callers wait for whatever the merge brings.
Visitor& Make(Visitor& v, int value, int goalBlocks = 0, Mode mode = Mode::Classic) {
  return v.Play(GameOneMoveFrom(value, goalBlocks), mode).Drag({{8, 0}, {8, 1}});
}

// Makes no move: the board is full, and the visitor just waits for the next row to end the game
// and bring up the offer to continue. The stored classic record of 18 matches the highest number
// in LostGame.
Visitor& Lose(Visitor& v, int continuesUsed = 0) {
  return v.With("highestnumber_1", 18).Play(LostGame(continuesUsed)).Until(kNoThanks).Wait();
}

Visitor& GameOver(Visitor& v) { return Lose(v).Tap(kNoThanks).Until(kReplay).Wait(2); }

}  // namespace

// Each entry is a name, a landmark and a route. The order here sets the numbers in the picture
// names, and names with a shared start, such as board_, can be asked for together. Stored values
// have to be set before Play, Open, Home or Launch, as those start the game.
std::vector<TourStop> GameStops() {
  return {
      {"launch", "Launch", [](Visitor& v) { v.Launch().Wait(0.9); }},
      {"tutorial_drag", "Tutorial", [](Visitor& v) { Tutorial(v, 0); }},
      {"tutorial_second", "Tutorial", [](Visitor& v) { Tutorial(v, 1); }},
      {"tutorial_third", "Tutorial", [](Visitor& v) { Tutorial(v, 2); }},
      {"tutorial_last", "Tutorial", [](Visitor& v) { Tutorial(v, 5); }},
      {"tutorial_goal", "Can you merge to 25?", [](Visitor& v) { Tutorial(v, 6).Wait(4); }},
      {"tutorial_replay", "StateGame.SkipTutorial",
       [](Visitor& v) { v.Home().Tap("StateHome.OnTutorialClicked").Wait(3); }},

      {"tap_to_play", "StateGame.OnTapToPlay", [](Visitor& v) { v.Open(LivelyGame()); }},
      {"board", kPause, [](Visitor& v) { v.Play(LivelyGame()); }},
      {"board_hint", kPause, [](Visitor& v) { v.Play(LivelyGame()).Wait(6); }},
      {"board_merge", kPause,
       [](Visitor& v) {
         // The short wait takes the picture soon after the drag, while the merge may still be
         // moving.
         v.Play(LivelyGame()).Drag({{5, 0}, {5, 2}}).Wait(0.25);
       }},
      {"board_combo", "Combo",
       [](Visitor& v) {
         // Sets up a chain: the drag turns two 14s into a 15, which finds another 15 below it at
         // (6,2), and their 16 finds the 16 at (7,2). The 18 takes the place of a 16 at (6,3)
         // beside that path. With 18 as the highest number, the 17 at the end is no new record.
         GameProgressSnapshot saved = LivelyGame();
         saved.highestNum = saved.blocks[{6, 3}].num = 18;
         saved.blocks[{6, 2}].num = 15;
         // Assigning the whole block also drops the key tag that LivelyGame puts on this cell.
         saved.blocks[{7, 2}] = {.num = 16};
         v.Play(saved).Drag({{5, 0}, {5, 2}}).Until("Combo").Wait(0.3);
       }},
      {"board_best_score", "Game",
       [](Visitor& v) {
         // The best score is only five points above the saved 4315, so a single merge can pass it.
         v.With("bestscore_1", 4320).Play(LivelyGame()).Drag({{5, 0}, {5, 2}}).Wait(1.6);
       }},
      {"board_push", "Game",
       [](Visitor& v) {
         v.Play(LivelyGame()).Tap("StateGame.OnButtonPushNewRowClicked").Wait(0.15);
       }},
      {"board_full", "Game", [](Visitor& v) { v.Play(LostGame()); }},
      {"board_coin_offer", kCoinOffer, CoinOffer},
      {"board_wheel_offer", "ButtonCountDownSpinWheel.OnButtonClicked",
       [](Visitor& v) {
         v.Play(LivelyGame());
         // Only a merged tag that the board itself has dealt brings this one.
         ButtonCountDownSpinWheel::I().Show();
         v.Wait(1);
       }},
      {"board_endless", kPause,
       [](Visitor& v) {
         // Fills the screen with long numbers: every block is raised by 9990, so 1 becomes 9991
         // and the highest, 16, becomes 10006. The suffix _0 belongs to endless mode and _1 to
         // classic.
         GameProgressSnapshot saved = LivelyGame(9990);
         saved.score = 123'456'789;
         v.WithEndless().With("coin", 123'456).With("highestnumber_0", saved.highestNum);
         v.With("bestscore_0", 987'654'321).Play(saved, Mode::Endless);
       }},
      {"tap_to_continue", "StateGame.OnTapToContinue",
       [](Visitor& v) {
         // The game has to be running before it goes to the background, since the panel belongs to
         // the return.
         v.Play(LivelyGame()).driver.Background(5);
         v.Wait();
       }},
      {"pause", "StatePause.OnResumeClicked",
       [](Visitor& v) { v.WithEndless().Play(LivelyGame()).Tap(kPause).Wait(); }},
      {"choose_mode", "StateChooseMode.OnCloseClicked",
       [](Visitor& v) {
         v.WithEndless()
             .Play(LivelyGame())
             .Tap(kPause)
             .Tap("StatePause.OnChooseModeClicked")
             .Wait();
       }},

      {"tip_clock", "CLOCK", [](Visitor& v) { MeetClock(v).Until(kTipOk).Wait(); }},
      {"tip_free_use", "Free", [](Visitor& v) { MeetClock(v).Tap(kTipOk).Wait(2); }},
      {"new_block", "NewBlockAppear",
       [](Visitor& v) { MeetSaw(v).Until("NewBlockAppear").Wait(1); }},
      {"tip_saw", "SAW", [](Visitor& v) { MeetSaw(v).Until(kTipOk).Wait(); }},
      {"booster_clock", "UseBooster",
       [](Visitor& v) { v.Play(LivelyGame()).Wait(3).Tap(kBooster, 0).Wait(0.6); }},
      {"booster_saw", "UseBooster",
       [](Visitor& v) { v.Play(LivelyGame()).Tap(kBooster, 1).Wait(2.4); }},

      {"compliment", kNext, [](Visitor& v) { Make(v, 10).Until(kNext).Wait(1); }},
      {"compliment_time", "Congratulation!", [](Visitor& v) { Make(v, 25).Until(kNext).Wait(1); }},
      {"compliment_count", "5x",
       [](Visitor& v) { Make(v.WithEndless(), 25, 4).Until(kNext).Wait(1); }},
      {"compliment_unlimited", kNext,
       [](Visitor& v) { Make(v.WithEndless(), 1'000'000, 0, Mode::Endless).Until(kNext).Wait(1); }},
      {"multiplier", kClaim, [](Visitor& v) { Make(v, 10).Tap(kNext).Until(kClaim).Wait(1); }},
      {"piggy_bank", "150",
       [](Visitor& v) {
         // Progress is stored as 100 before the launch, and the text 150 coming into view after
         // the claim ends the route.
         Make(v.With("PiggyBankProgress", 100), 10).Tap(kNext).Tap(kClaim).Until("150");
       }},
      {"rate_us", "StateRateUs.OnLaterClicked",
       [](Visitor& v) {
         // Undoes the constructor's 1, which marks the rating as dealt with.
         Make(v.With("rate", 0), 10).Tap(kNext).Tap(kClaim).Until("RateUs").Wait(3);
       }},
      {"endless_unlocked", "Endless Mode is unlocked!",
       [](Visitor& v) {
         // Endless mode is left locked here, without WithEndless, so reaching 25 is what unlocks
         // it and brings the message.
         Make(v, 25).Tap(kNext).Tap(kClaim).Until("PopUpNoti.OnCloseClicked").Wait();
       }},
      {"ad_break", "AdBreak",
       [](Visitor& v) {
         // Short cooldowns take the place of the constructor's 9999, which keeps ads away from the
         // other stops. The ad has to be loaded before the move that leads to the break.
         v.WithRemote(R"({"AdBreakCooldownTime": 1, "InterCooldownTime": 1})");
         v.Play(GameOneMoveFrom(9)).UntilAdsLoad().Wait();
         v.Drag({{8, 0}, {7, 0}, {7, 1}}).Until("AdBreak").Wait(0.9);
       }},

      {"continue", kNoThanks, [](Visitor& v) { Lose(v); }},
      {"continue_by_coins", "StateContinue.OnGetCoinClicked",
       [](Visitor& v) {
         // With three continues used, playing on leads to the shop. Closing it returns to the
         // panel, which now has the button for getting coins.
         Lose(v, 3).Tap("StateContinue.OnPlayOnClicked").Tap("StateShop.OnCloseClicked").Wait(3);
       }},
      {"continued", "Game",
       [](Visitor& v) {
         Lose(v).Tap("StateContinue.OnContinueByCoinClicked").Until("Game").Wait(2);
       }},
      {"game_over", kReplay, GameOver},
      {"share_score", "share", [](Visitor& v) { GameOver(v).Tap("StateEnd.Share").Wait(); }},
      {"start_from", kStart, [](Visitor& v) { GameOver(v).Tap(kReplay).Until(kStart).Wait(); }},
      {"start_from_by_coins", kStart,
       [](Visitor& v) {
         // No game is saved, so the classic button leads to the choice of a start instead of a
         // board. This reaches the panel without losing a game first.
         v.WithRemote(R"({"EnableStartFromByCoin": true})").With("highestnumber_1", 12).Home();
         v.Tap("StateHome.ChooseModeClassic").Tap("StateStartFrom.SelectStartFromLevel2").Wait();
       }},
  };
}

}  // namespace tessory
