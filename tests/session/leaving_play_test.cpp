#include "bot/bot.h"
#include "platform/storage/files.h"
#include "screens/state_manager.h"
#include "session_fixture.h"

namespace tessory {
namespace {

constexpr char kSaw[] = "BoosterItem.OnBoosterClicked";
constexpr char kWheelButton[] = "ButtonCountDownSpinWheel.OnButtonClicked";
constexpr char kCoinButton[] = "ButtonCountdown.OnButtonClicked";

// The screens that play opens over itself, each reached a few turns after the last save point.
class LeavingPlayTest : public SessionTest {
 public:
  struct Road {
    const char* name;
    // Reaches the game, plays its turns and opens the screen; answers what the screen covers.
    Observation (LeavingPlayTest::*open)();
  };

  // The merged 3 carries a coin, which must be paid once and not come back.
  void PlaySmallGame(GameProgressSnapshot saved = SmallGame()) {
    saved.blocks[{kBottomRow, 1}].rewards.coin = true;
    Play(saved);
    MergeThrees();
  }

  Observation ShopByItsButton() {
    PlaySmallGame();
    return OpenAndWait("StateGame.OnShopClicked", "Shop");
  }

  Observation ShopByAnEmptySaw() {
    prefs().SetInt("remove_all_connection", 0);
    PlaySmallGame();
    return OpenAndWait(kSaw, "Shop", 1);
  }

  Observation WheelByItsButton() {
    GameProgressSnapshot saved = SmallGame();
    saved.blocks[{kBottomRow, 0}].rewards.spinWheel = true;
    PlaySmallGame(saved);
    return OpenAndWait(kWheelButton, "SpinWheel");
  }

  // Neither the shop nor the wheel: the popup leaves the game screen current, but its shield is up
  // as it comes in.
  Observation FreeCoinsByTheirButton() {
    PlaySmallGame();
    game.machine.clock.Advance(301);
    EXPECT_TRUE(WaitForButton(kCoinButton, 2));
    const Observation before = Glance();
    game.Tap(kCoinButton);
    game.Wait(0.1);
    EXPECT_TRUE(Glance().shield);
    return before;
  }

  Observation TheClocksTip() {
    return PlayToTheTip(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, SmallGame());
  }

  Observation TheSawsTip() {
    GameProgressSnapshot saved = SmallGame();
    saved.highestNum = 12;
    saved.numBlock20 = 0;
    return PlayToTheTip(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS, saved);
  }

  // A player yet to meet that booster, whose tip comes a turn after the last save point.
  Observation PlayToTheTip(std::string_view unlockKey, const GameProgressSnapshot& saved) {
    SkipTutorials();
    prefs().SetInt(unlockKey, 0);
    prefs().SetInt("WillOpenTutorialBooster", 1);
    prefs().SetString(kClassicSave, saved.ToJson());
    Launch();
    OpenClassic();
    TapToPlay();
    MergeThrees();
    EXPECT_TRUE(game.WaitUntil([] { return Glance().screen == "Tip"; }, 20));
    return Glance();
  }

  Observation AnAdBreak() {
    EXPECT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"),
                                    R"({"AdBreakCooldownTime": 1, "InterCooldownTime": 1})"));
    game.SetAds(AdsMode::Normal);
    Play();
    EXPECT_TRUE(game.WaitUntil([] { return StateManager::I().CanShowAdBreak(); }));
    // Lifted and dropped, the 3 merges as its turn ends.
    game.Drag({{8, 0}, {7, 0}, {7, 1}});
    EXPECT_TRUE(game.WaitUntil([] { return Glance().screen == "AdBreak"; }, 5));
    return Glance();
  }

  // A game dealt afresh, which has never been saved.
  Observation ShopInANewGame() {
    SkipTutorials();
    Launch();
    OpenClassic();
    TapToPlay();
    Bot bot(game);
    for (int turn = 0; turn < 3; ++turn) bot.PlayWell();
    EXPECT_TRUE(game.WaitUntil([] { return Glance().still; }, 5));
    EXPECT_GT(Glance().score, 0);
    return OpenAndWait("StateGame.OnShopClicked", "Shop");
  }

  // Dragged onto its equal, the 3 starts a chain of three merges, and their combo is scored as
  // the ad break opens.
  Observation AnAdBreakAfterAChain() {
    EXPECT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"),
                                    R"({"AdBreakCooldownTime": 1, "InterCooldownTime": 1})"));
    game.SetAds(AdsMode::Normal);
    GameProgressSnapshot saved = SmallGame();
    constexpr std::array kBottom{9, 5, 7, 8, 10, 11};
    for (int col = 0; col < kBoardCols; ++col) saved.blocks[{kBottomRow, col}].num = kBottom[col];
    saved.connectors.clear();
    saved.blocks[{7, 0}].num = 8;
    saved.blocks[{6, 0}].num = 3;
    saved.blocks[{7, 1}].num = 4;
    saved.blocks[{6, 1}].num = 3;
    Play(saved);
    EXPECT_TRUE(game.WaitUntil([] { return StateManager::I().CanShowAdBreak(); }));
    game.Drag({{6, 0}, {6, 1}});
    EXPECT_TRUE(game.WaitUntil([] { return Glance().screen == "AdBreak"; }, 5));
    return Glance();
  }

  // The first joined blocks come with the row that the button brings, and their panel opens as
  // the row is made, before the push has filled the dial.
  Observation ThePanelOfTheFirstJoinedBlocks() {
    GameProgressSnapshot saved = SmallGame();
    saved.highestNum = 12;
    saved.numBlock20 = 0;
    SkipTutorials();
    prefs().SetInt(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS, 0);
    prefs().SetInt("WillOpenTutorialBooster", 1);
    prefs().SetString(kClassicSave, saved.ToJson());
    Launch();
    OpenClassic();
    TapToPlay();
    game.Wait(3);
    Tap(kPushRow);
    EXPECT_TRUE(game.WaitUntil([] { return Glance().session == "NewBlockAppear"; }, 5));
    return Glance();
  }

  Observation OpenAndWait(std::string_view button, std::string_view screen, size_t n = 0) {
    const Observation before = Glance();
    EXPECT_TRUE(WaitForButton(button, 5)) << button;
    game.Tap(button, n);
    EXPECT_TRUE(game.WaitUntil([&] { return Glance().screen == screen; }, 5)) << screen;
    return before;
  }
};

constexpr LeavingPlayTest::Road kRoads[] = {
    {"the shop by its button", &LeavingPlayTest::ShopByItsButton},
    {"the shop by an empty saw", &LeavingPlayTest::ShopByAnEmptySaw},
    {"the wheel by its button", &LeavingPlayTest::WheelByItsButton},
    {"the free coins by their button", &LeavingPlayTest::FreeCoinsByTheirButton},
    {"the clock's tip", &LeavingPlayTest::TheClocksTip},
    {"the saw's tip", &LeavingPlayTest::TheSawsTip},
    {"an ad break", &LeavingPlayTest::AnAdBreak},
    {"the shop in a game never saved", &LeavingPlayTest::ShopInANewGame},
};

TEST_F(LeavingPlayTest, TheTurnsPlayedOutliveAQuitOrAKillOnTheScreenThatPlayOpens) {
  for (const LeavingPlayTest::Road& road : kRoads) {
    for (const bool isKill : {false, true}) {
      SCOPED_TRACE(testing::Message() << road.name << (isKill ? ", killed" : ", quit"));
      const Observation before = (this->*road.open)();
      // What a kill leaves: the quit's own save never happens.
      const std::string left = prefs().GetString(kClassicSave);
      game.Quit();
      if (isKill) prefs().SetString(kClassicSave, left);

      Launch();
      OpenClassic();
      EXPECT_EQ(Glance().score, before.score);
      EXPECT_EQ(Glance().board, before.board);
      EXPECT_EQ(Glance().coins, before.coins);
      game.Quit();
      prefs().DeleteAll();
    }
  }
}

// What a quit, or a kill after the background, brings back is the game under the screen as the
// turn that opened it has left it: with its combo scored, and the dial as the push filled it.
TEST_F(LeavingPlayTest, AScreenThatATurnOpensKeepsThatTurnWhole) {
  constexpr LeavingPlayTest::Road kTurnsUnderAScreen[] = {
      {"an ad break after a chain", &LeavingPlayTest::AnAdBreakAfterAChain},
      {"the first joined blocks' panel", &LeavingPlayTest::ThePanelOfTheFirstJoinedBlocks},
  };
  enum class Leaving { Quit, Kill, BackgroundThenKill };
  for (const LeavingPlayTest::Road& road : kTurnsUnderAScreen) {
    for (const Leaving leaving : {Leaving::Quit, Leaving::Kill, Leaving::BackgroundThenKill}) {
      SCOPED_TRACE(testing::Message() << road.name << ", leaving " << static_cast<int>(leaving));
      const Observation before = (this->*road.open)();
      if (leaving == Leaving::BackgroundThenKill) game.Background(1);
      const std::string left = prefs().GetString(kClassicSave);
      game.Quit();
      if (leaving != Leaving::Quit) prefs().SetString(kClassicSave, left);

      Launch();
      OpenClassic();
      EXPECT_EQ(Glance().score, before.score);
      EXPECT_NEAR(Glance().countdown, before.countdown, 0.05);
      game.Quit();
      prefs().DeleteAll();
    }
  }
}

}  // namespace
}  // namespace tessory
