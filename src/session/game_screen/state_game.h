#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/camera.h"
#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

class BoosterItem;
class Canvas;
class Graphic;
class Image;
class Text;
struct GameProgressSnapshot;
struct GameView;

// The screen "Game", which stays under every other screen: the displays, the dial, the tap panels,
// the tutorial's texts and both bars. It has no rules of its own. Every delay is in seconds.
class StateGame final : public Screen<StateGame> {
 public:
  static constexpr int kClockSlot = 0;
  static constexpr int kSawSlot = 1;

  explicit StateGame(const GameView& view);
  ~StateGame() override;

  // ---- The screen and its events (state_game.cpp).

  void Awake() override;
  void Start() override;
  void UpdateMe() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override { OnButtonPauseClicked(); }
  void UpdateTheme() override;
  void RegisterEvent() override;
  void PrepareToShowInterstitial() override { isPrepareToShowInterLoadGame = true; }

  // ---- Score, best score and goal blocks (state_game_score.cpp).

  void InitScoreText();
  void SetText(int64_t score, int64_t bestScore, int numBlockMax);
  void OnBestScoreChanged(int64_t value);
  void OnNumBlockMaxChanged(int value);
  void UpdateUIBlockMax(int value);
  void PreInitParticleConffeti();

  // ---- The dial (state_game_dial.cpp).

  // The part of the countdown that is left.
  void OnProgressbarChanged(float fraction);
  void AnimProgressbarIn(float delay);
  void AnimProgressbarOut(float delay);
  void AnimProgressbarFadeIn(float delay, bool isAnim);
  void AnimProgressbarFadeOut(float delay, bool isAnim);
  void AnimProgressbarFadeInTutorial(Action callback, float delay);
  void DoAnimFillInProgressbar(Action callback);
  void PlayAnimationGlowingProgressbar();
  // Blinks, and then runs out, to show what the timer does.
  Routine DemonstrateProgressbar(Action callback);
  Routine HideProgressbarGlow();

  // ---- Tap to play and tap to continue (state_game_tap_panels.cpp).

  void ShowTapToPlay();
  void InstantShowTapToPlay();
  void OnTapToPlay();
  void HideTapToPlay();
  void ShowTapToContinue();
  void OnTapToContinue();
  void HideTapToContinue();
  // Hides both panels.
  void HideTapToPlay2();
  bool IsTapToPlayShowing() const;
  // Either panel is up.
  bool IsTapToPlayShowing2() const;

  // ---- Boosters (state_game_boosters.cpp).

  void OnBoosterClicked(BoosterType type);
  void SetActiveBoosterOverlay(bool isActive, bool interactWithBlock);
  void UnlockBooster(BoosterType type);
  void UpdateUnlockStateBoosters();
  void UpdateActiveStateBoosterItems();
  // False greys every button.
  void SetActiveBoosterItems(bool isActive);
  void SetActiveBoosterRemoveAllConnectors();
  // Ends the use of any booster at once.
  void StopAnimBoosterFreezeTime();
  // The tip's free use of that booster is over, spent or cut short: its button reads the stock.
  void EndFreeUse(BoosterType type);
  void InitUIBoosters();
  void ResetBoosterUseCount();
  void UpdateBoosterUI();
  void UpdateUseCount(const GameProgressSnapshot& game);
  // A plainer way to the refill: a clock that curves from the bar, past the board, to the dial.
  Routine FlyClockToDial();

  // ---- The bottom bar (state_game_bottom_bar.cpp).

  void UpdateUIButtonBottom();
  void AnimBoostersIn(float delay);
  void AnimBoostersOut(float delay);
  void SetActiveButtonPushNewRow(bool isActive);
  void OnButtonPushNewRowClicked();

  // ---- The tutorial (state_game_tutorial.cpp).

  void PlayTutorial(bool initGameFromHome);
  void SkipTutorial();
  void OnFinishTutorial();
  void UpdateTextTutorial(int index);
  void SetActiveTextTutorial(bool isActive, bool anim);
  // Fades the text in or out after a moment.
  void SetActiveTextTutorial(bool isActive);
  void HideTextTutorial();
  void SetActiveButtonSkip(bool isActive);

  // ---- Transitions (state_game_transitions.cpp).

  void AnimIn(float delay);
  void AnimOut(float delay);
  void AnimShopIn(float delay);
  void AnimShopOut(float delay);
  void AnimHomeToStartFrom(float delay);
  void AnimGameOverToStartFrom(float delay);
  void SetActivePromo(bool isActive);

  // ---- The ways to other screens (state_game_navigation.cpp).

  // True gives the pause button its exit picture.
  void UpdateUIButtonPause(bool isPause);
  void OnButtonPauseClicked();
  void OnShopClicked();
  void ShowShop();
  void OnButtonPackageClicked();
  void OnChooseModeClicked();
  // Closes the pause screen or the mode choice, and lets the countdown run on.
  void ResumeFrom(GameState& screen);
  // Blocks are on the move, or a message is being read.
  static bool IsBoardOccupied();
  // A block is held or on its way back to its cell: the back key and the buttons that leave the
  // game or start a booster refuse, or the end of the hold would run the turn under them.
  static bool IsBlockInHand();
  // The free-coin popup is open or a booster is at work: a row, a game over or a tip that falls due
  // waits for their end.
  static bool IsPlayHeldBack();

  // Where flights end: the goal-block holder and the coin icon.
  const Handle<Node> zBlockUI;
  const Handle<Node> transformCoin;
  const Handle<Text> txtCoin;
  // The coin counter's own canvas; it sorts with the screen until told to override.
  const Handle<Canvas> canvasCoin;
  // The board can be played while this is a raycast target.
  const Handle<Graphic> panelTouch;
  // The dial's fill.
  const Handle<Image> imageProgressbar;
  const std::array<Handle<BoosterItem>, 2> boosters;

  // Empty nodes for other features' buttons, in the units of the in-game bars. Each is on the
  // bottom bar's line at x = 0, and as large as a button there should be; the button is a child
  // whose anchored x is set by UpdateUIButtonBottom.
  const Handle<Node> anchorFreeCoinButton;
  const Handle<Node> anchorSpinButton;

  // The countdown stands still meanwhile.
  bool isShowingTapToContinue = false;

 private:
  void BindButtons();
  void UpdateBoosterLocks();

  Routine IncreaseScore(int64_t score);
  void UpdateScoreText(int64_t value, bool isFinishIncrease);
  Routine BestScoreAnim();
  Routine ConfettiEffect();

  void FadeDial(float alpha, float delay, bool isAnim = true);
  // Fill and needle together.
  Tween TurnDial(float fraction, float seconds);
  void FinishRefill();
  void RevealDial();

  void DismissGoalOverlay();
  void StartFirstGame();

  static bool IsUnlockedInRecord(BoosterType type);
  BoosterItem* FindBooster(BoosterType type) const;
  void PrepareRefill();
  void StartBoosterEffect(BoosterType type);
  void KeepPaidCut();
  void PlayAnimationUseCoin(BoosterItem& booster, ScreenPoint target, Action callback);

  void ResetTextTutorial(float fontSize);
  void SetActiveLight(bool isActive, float delay);
  void AnimZBlockIn(float delay);
  void AnimZBlockOut(float delay);
  void ClearTutorialProps();
  void ShowTapToContinueInTutorial();
  void HandOverFromTutorial();
  void GoToHome();
  Routine ShowNotiFirstTimePlayEndless();

  void AnimPlayControlsOut(float delay);
  void AnimTopBarIn(float delay);
  void AnimTopBarOut(float delay);
  void ShrinkTopBar(size_t count, float delay);
  void AnimTopBarInForShop(float delay);
  void AnimTopBarOutForShop(float delay);
  void AnimTopBarOut2(float delay);
  void AnimTopBarOut3(float delay);

  // Something is going on that the bars' buttons must not interrupt.
  bool IsBusy() const;
  static bool IsKeyOnItsWay();
  bool CanUseBottomBar() const;
  void OpenPause();
  void SuspendPlayFor(std::string_view screen);
  void CloseShop();
  void LeaveOtherScreen();

  std::unique_ptr<const GameView> view_;
  // What the score label shows; it trails the score during a count-up.
  int64_t currentDisplayScore_ = 0;
  bool didSkipTutorial_ = false;
};

}  // namespace tessory
