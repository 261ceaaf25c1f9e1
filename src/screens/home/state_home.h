#pragma once

#include <functional>
#include <memory>

#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

struct HomeView;

// The screen "Home": the way into a game of either mode, and to every panel around the game.
class StateHome final : public Screen<StateHome> {
 public:
  static constexpr Color colorTextEndless = Color::Hex(0x6F3103);

  explicit StateHome(const HomeView& view);
  ~StateHome() override;

  // ---- The screen (state_home.cpp).
  void Awake() override;
  void Start() override;
  void UpdateMe() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override;
  void OnApplicationFocus(bool hasFocus) override;
  // The best Classic number has reached the goal.
  static bool IsEndlessOpen();
  void SetTextCoin(int coins);
  void SetCollection(bool isAlphabet);
  // The animations that draw the eye to a button rest while Home is covered.
  void CheckPauseAnimation();
  void CheckResumeAllAnimation();
  void OnShareClicked();

  // ---- Into a game (state_home_play.cpp).
  void ChooseModeClassic() { GoToMode(Mode::Classic); }
  void ChooseModeEndless();
  void OnTutorialClicked();
  void GoToMode(Mode mode);

  // ---- The panels that open over it (state_home_panels.cpp).
  void OnButtonDailyGoalClicked();
  void OnButtonSpinWheelClicked();
  void OnButtonShopClicked();
  void OnButtonPackagesClicked();
  void OnButtonFreeCoinClicked();
  // Home gives way to the shared backdrop for as long as a panel is up.
  void SetCovered(bool covered);

  // Whether blocks show letters. The collection tab installs it; empty until then.
  std::function<bool()> IsAlphabet;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  void InstantEnter() override;
  Tween Slide(float y, Ease ease);
  void BindButtons();
  void UpdateUIButtonEndLess();

  void CheckStartFrom();
  void StartNewGame();
  void OpenStartFrom();
  void LeaveForGame();
  void HideBehindGame();

  void ConnectDailyBonus();
  void ConnectSpinWheel();
  void ConnectDailyGoals();
  void ConnectPackages();
  Routine CheckToShowPopup();
  void UpdateButtonSpinWheel();
  void UpdateButtonPackages();

  std::unique_ptr<const HomeView> view_;
  Tween wheelTurn_;
  bool isFirstTimeOpen_ = true;
};

void AddHome(Node& scene);

}  // namespace tessory
