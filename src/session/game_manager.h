#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/update_manager.h"
#include "foundation/game_types.h"
#include "foundation/record/game_progress_snapshot.h"
#include "session/long_rest_handler.h"

namespace tessory {

// Runs one game at a time: its numbers, the session state, the tutorial step and the booster in
// use. It starts, restores and saves games, and answers the application's pause, focus and quit.
class GameManager final : public UpdatedSceneSingleton<GameManager> {
 public:
  GameManager();

  void Awake() override;
  void Start() override;
  void UpdateMe() override;

  // ---- The session (game_manager.cpp).

  State state() const { return state_; }
  // A change to the current state is ignored.
  void SetState(State state);
  // The clock booster is on its way to the dial, or refilling it.
  bool IsUsingClock() const;

  // Does nothing during the tutorial.
  void AddScore(int value);
  void AddNumBlockMax();
  void UpdateUINumBlockMax() const;
  // The celebration of a new best score is still due in this game.
  bool WaitToBeatHighScore() const { return waitToBeatHighScore_; }
  void UpdateFlagWaitToBeatHighScore();
  void StopWaitToBeatHighScore() { waitToBeatHighScore_ = false; }
  void UpdateCoinValue(int value, bool updateUI);
  void UpdateUICoin() const;

  void ResetTimeScale();
  Routine C_LocalPush();

  // ---- Starting, restoring and saving (game_manager_games.cpp).

  // The tutorial, the saved game or a new one. False, with nothing started, when Home asks for a
  // game and none is saved.
  bool InitGame(bool initGameFromHome, bool clickedTutorial);
  // The saved game, or a new one from 5.
  void JustInitGame();
  // A new game from the start number that is set on the board.
  void RestartGame();

  // Refused while a merge is on its way: what the blocks carry is paid only as it arrives, and the
  // game saved before it still holds both.
  void SaveCurrenProgress();
  // Saves on a screen that may keep the game, with the shield down, as the app leaves.
  void SaveGame();
  // The same terms, as play opens a screen over itself, so that a quit or a kill there keeps the
  // turns played. The save is written at the frame's end, with the turn under it whole.
  void SaveGameAsScreenOpens();
  // Written at the end of this frame, or of the first after it in which no merge is on its way, at
  // most half a second later: as something is paid out, so that the saved game never holds what has
  // been paid. Asked for before the payment, which then reaches the disk with it.
  void SaveGameAtFrameEnd();
  // At the payment for a continue: the game as the continue will leave it, with one more used, so
  // that a quit or a kill during its effect keeps what was paid for.
  void KeepContinuedGame();
  void PostScore() const;
  // Keeps the score in the statistics if it is today's best.
  void RecordDailyBest() const;
  void ClearGameProgress();
  // Takes a game saved by a version without modes in preference to the mode's own.
  std::string LoadPreviousProgress();
  static std::string LoadPreviousProgressByMode(Mode mode);

  // ---- The tutorial (game_manager_tutorial.cpp).

  int TutorialStep() const { return tutorialStep_; }
  // Also shows the step's guides and text.
  void SetTutorialStep(int step);

  // ---- The application (game_manager_lifecycle.cpp).

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  Mode currentMode;
  State previousState = State::None;

  int64_t score = 0;
  // The stored best when this game began.
  int64_t bestScore = 0;
  // Goal blocks made in this game.
  int numBlockMax = 0;
  // What the coin displays were last told.
  int coin = 0;
  int ContinueCount = 0;
  // Seconds spent playing this game, and how many of them its first goal block took.
  float gameDuration = 0;
  int bestTimeToGetBlockMax = 0;

  BoosterType usingBooster = BoosterType::None;
  // The booster's effect is under way; for the clock, its refill may end.
  bool isUsingBooster = false;
  // Play was interrupted by a loss of focus.
  bool isPausing = false;
  LongRestHandler longRestHandler;

 private:
  // What the player must tap before an interrupted game goes on.
  enum class Prompt { None, TapToPlay, TapToContinue };

  void InitMaroviSDK();
  void EndFreeze();

  void InitTemplates();
  void PlayNewGame();
  void RestoreGame();
  void ShowNumbers();
  void BeginPlaying();
  // The board's snapshot with this game's score, counts and time.
  GameProgressSnapshot WithNumbers(GameProgressSnapshot board) const;
  Routine WriteDueSave();
  // As the app leaves, what is due can wait no longer.
  void WriteDueSaveNow();
  void HoldCommits(bool hold);

  void BeginTutorial(bool openedFromHome);
  void InitTutorial();

  void OnResume();
  bool CheckToGoHome();
  void ForgetInterruptedPlay();
  bool ShouldShowSplashAds() const;
  void OnFocusGained();
  void OnFocusLost();
  void ShowDuePrompt();
  void FollowUpInterruption();

  State state_ = State::None;
  int tutorialStep_ = 0;
  bool waitToBeatHighScore_ = false;
  bool didInitTemplates_ = false;
  Prompt duePrompt_ = Prompt::None;
  bool isBackFromInters_ = false;
  bool didLoseFocus_ = false;
  RoutineHandle dueSave_;
  bool holdsCommits_ = false;
};

// Adds the session controller and the in-game screen.
void AddSession(Node& scene);

}  // namespace tessory
