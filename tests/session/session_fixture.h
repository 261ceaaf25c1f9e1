#pragma once

#include "foundation/record/game_progress_snapshot.h"
#include "support/game_fixture.h"

namespace tessory {

inline constexpr char kClassicSave[] = "gameprogress_1";
inline constexpr char kTapToPlay[] = "StateGame.OnTapToPlay";
inline constexpr char kTapToContinue[] = "StateGame.OnTapToContinue";
inline constexpr char kPause[] = "StateGame.OnButtonPauseClicked";
inline constexpr char kPushRow[] = "StateGame.OnButtonPushNewRowClicked";

// A small Classic game. The 3s are one move from merging, and the 5s keep a new row from coming.
inline GameProgressSnapshot SmallGame() {
  GameProgressSnapshot game{.score = 100, .numBlock20 = 2, .highestNum = 8, .startFrom = 5};
  constexpr std::array kBottom{3, 3, 5, 7, 8, 5};
  for (int col = 0; col < kBoardCols; ++col) game.blocks[{kBottomRow, col}].num = kBottom[col];
  game.connectors = {{{kBottomRow, 3}, {kBottomRow, 4}}};
  return game;
}

class SessionTest : public GameTest {
 protected:
  SessionTest() { game.SetAds(AdsMode::None); }

  // Up to the tap-to-play panel, or whatever else Home's Classic button leads to.
  void OpenClassic() {
    ASSERT_TRUE(WaitForScreen("Home"));
    constexpr char kCloseBonus[] = "PopUpDailyBonus.OnCloseButtonClicked";
    if (WaitForButton(kCloseBonus, 3)) Tap(kCloseBonus);
    Tap("StateHome.ChooseModeClassic");
    game.Wait(1);
  }

  void TapToPlay() {
    Tap(kTapToPlay);
    game.Wait(0.6);
  }

  void LaunchWithSave(const std::string& text) {
    SkipTutorials();
    prefs().SetString(kClassicSave, text);
    Launch();
    OpenClassic();
  }

  void Play(const GameProgressSnapshot& saved = SmallGame()) {
    LaunchWithSave(saved.ToJson());
    TapToPlay();
  }

  // Worth 4 points in the small game.
  void MergeThrees() {
    game.Drag({{8, 0}, {8, 1}});
    game.Wait(0.6);
  }

  bool CountdownRuns() {
    const float before = Glance().countdown;
    game.Wait(0.5);
    return Glance().countdown != before;
  }

  static int CountBlocks() {
    int count = 0;
    for (const auto& row : Glance().board) {
      for (int value : row) count += value > 0;
    }
    return count;
  }
};

}  // namespace tessory
