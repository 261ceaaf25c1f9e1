#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/game_state.h"

namespace tessory {

class StateGame;

// Opens screens and popups by name, and holds the touch shield while they move. A request made
// while it is busy is dropped, never queued.
class StateManager final : public UpdatedSceneSingleton<StateManager> {
 public:
  static constexpr std::string_view defaultStateName = "Home";

  StateManager(Node& shield, Node& exitGuard) : imgShield_(shield), exitGuard_(exitGuard) {}

  // ---- Switching. An unknown name is logged and ignored.

  void LoadNextState(std::string_view name, bool replace = true);
  // The same, but a dropped request is not logged.
  void LoadNextState2(std::string_view name);
  // The next screen enters without its animation, and there is no busy time.
  void LoadNextStateInstant(std::string_view name, bool replace = true);
  // Enters the current screen, holding touches meanwhile; the name is only logged.
  void LoadDefaultState(std::string_view name);
  void LoadDefaultStateWithDelay(std::string_view name, float delay);
  // The popup lowers the shield itself, after entering and after leaving.
  void LoadPopup(std::string_view name);
  void ExitPopUp();

  bool IsBusy() const { return isBusy_; }
  // A request that no touch makes, from the board or a timer, waits for this: otherwise it would
  // cut into a screen on its way, or be dropped.
  bool IsGameFree() const { return CurrentStateName() == "Game" && !isBusy_ && !isSwitching_; }
  // During an animated switch this is still the screen being left, unless that is "Compliment".
  std::string_view CurrentStateName() const;
  GameState* GetCurrentGameState() const { return currentGameState_.Get(); }
  StateGame& GetStateGame() const;
  GameState* FindStateByName(std::string_view name) const;
  GameState* FindPopupByName(std::string_view name) const;
  const std::vector<Handle<GameState>>& States() const { return states_; }
  bool AnyShowingPopup() const { return !showingPopups_.empty(); }
  // The last is on top.
  const std::vector<Handle<GameState>>& ShowingPopups() const { return showingPopups_; }
  // Whether a popup took this frame's back key, so that nothing else answers it.
  bool DidPopupTakeBackKey() const;

  // ---- The touch shield.

  void EnableShield() { imgShield_->SetActive(true); }
  // Does nothing while the continue effect runs, while an effect holds the shield, or during a
  // switch, whose end lowers it.
  void DisableShield();
  void ForceDisableShield() { imgShield_->SetActive(false); }
  // For an effect that counts on the shield until its own switch: a popup or panel that finishes
  // closing meanwhile leaves it up. The effect starts its switch, then lets go, and the end of the
  // switch lowers the shield.
  void HoldShield();
  void ReleaseShield() { isShieldHeld_ = false; }
  void EnableShieldWithDuration(float duration);
  bool IsShieldEnabled() const { return imgShield_->IsActiveSelf(); }
  // The shield is up, the screen that an instant switch left is still sliding away, or the default
  // screen is entering.
  bool IsHoldingInput() const { return IsShieldEnabled() || exitGuard_->IsActiveSelf(); }

  // ---- Whether the game may interrupt play.

  bool CanShowInter() const;
  bool CanShowAdBreak() const;
  static bool CanShowRating();
  void ResetIntersTime();
  void ResetAdBreakTime();
  void ShowAdBreak();
  void CheckAndShowAdBreak();

  // Shows the daily bonus if it is due, and says whether it did.
  bool CheckDailyBonus(bool fastShow);
  void ForceShowPanelDailyPopup();

  // Has every screen, then the board, take the chosen look.
  void UpdateTheme();
  void SetActivePanelLoading(bool isActive);

  void Awake() override;
  void Start() override;
  void UpdateMe() override;

  // The current screen's name as of the end of the last switch.
  std::string strCurrentGameState;

 private:
  void CollectScreens();
  GameState* AcceptSwitch(std::string_view name);
  void BeginSwitch(GameState& next, bool replace, bool isAnim);
  void EndSwitch(GameState& next);
  Routine SwitchTo(Handle<GameState> next, bool replace);
  Routine EnterDefault();
  Routine OpenPopup(Handle<GameState> popup);
  Routine ClosePopup(Handle<GameState> popup);
  bool ShowDailyBonus(bool fastShow);
  void RouteBackKey();
  bool DoesPopupAnswerBackKey() const;

  Handle<Node> imgShield_;
  // A screen on its way out still has live buttons, and an action to run once it is gone. It also
  // holds touches while the default screen enters.
  Handle<Node> exitGuard_;
  RoutineHandle exitWait_;
  std::vector<Handle<GameState>> states_;
  std::vector<Handle<GameState>> popups_;
  std::vector<Handle<GameState>> showingPopups_;
  Handle<GameState> currentGameState_;
  int64_t popupBackKeyFrame_ = -1;
  bool isBusy_ = false;
  bool isSwitching_ = false;
  bool isShieldHeld_ = false;
};

// It takes charge of every GameState in the scene, so it is added after them.
void AddStateManager(Node& scene);

}  // namespace tessory
