// The machine itself. state_manager_game.cpp has what ties it to the rest of the game.
#include "screens/state_manager.h"

#include <algorithm>

#include "engine/kit/kit.h"
#include "engine/timing/time.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "foundation/sorting_layers.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"
#include "rewards/free_coin/free_coin.h"
#include "screens/panel_loading.h"

namespace tessory {
namespace {

// CollectScreens files the screens of these names under popups_ and every other one under states_.
// LoadPopup searches only the first list, and the switches between screens only the second.
constexpr std::array<std::string_view, 3> kPopupNames{"PopupNoti", "Setting",
                                                      "StatePiggyBankAnimation"};
constexpr float kDefaultEntrySeconds = 0.2f;

GameState* FindByName(const std::vector<Handle<GameState>>& list, std::string_view name) {
  const auto found =
      std::ranges::find_if(list, [&](const auto& state) { return state->Name() == name; });
  return found == list.end() ? nullptr : found->Get();
}

}  // namespace

// Searches from this node's parent, so it has to run after the screens are in the scene.
void StateManager::CollectScreens() {
  node().Parent()->ForEach<GameState>([this](GameState& state) {
    (Contains(kPopupNames, state.Name()) ? popups_ : states_).emplace_back(state);
  });
}

void StateManager::LoadNextState(std::string_view name, bool replace) {
  if (GameState* next = AcceptSwitch(name)) StartRoutine(SwitchTo(next, replace));
}

// Like LoadNextState, but a busy machine or a request for the current screen is passed over
// without a log line.
void StateManager::LoadNextState2(std::string_view name) {
  if (!isBusy_ && CurrentStateName() != name) LoadNextState(name);
}

// Does the whole switch in one call, with no wait. The screen that leaves is still told to
// animate, so the guard holds touches for that time.
void StateManager::LoadNextStateInstant(std::string_view name, bool replace) {
  GameState* next = AcceptSwitch(name);
  if (!next) return;
  BeginSwitch(*next, replace, false);
  EndSwitch(*next);
  exitGuard_->SetActive(true);
  // A second switch within the wait drops the older timer, which would otherwise lower the guard
  // too soon.
  exitWait_.Stop();
  exitWait_ = CallAfter(Constant::ANIMATION_DURATION, [this] { exitGuard_->SetActive(false); });
}

GameState* StateManager::AcceptSwitch(std::string_view name) {
  if (isBusy_) {
    Log::Info("LoadNextState - {}", name);
    return nullptr;
  }
  if (CurrentStateName() == name) {
    Log::Error("{}", name);
    return nullptr;
  }
  return FindStateByName(name);
}

Routine StateManager::SwitchTo(Handle<GameState> next, bool replace) {
  BeginSwitch(*next, replace, true);
  // The current state normally changes in EndSwitch, after the wait. Coming from Compliment it
  // changes here, so CurrentStateName gives the new screen during the animation.
  if (CurrentStateName() == "Compliment") currentGameState_ = next;
  co_await Seconds(Constant::ANIMATION_DURATION);
  EndSwitch(*next);
}

// The old screen exits before the new one enters. Without replace it gets no OnExit and stays as
// it is.
void StateManager::BeginSwitch(GameState& next, bool replace, bool isAnim) {
  isBusy_ = isSwitching_ = true;
  EnableShield();
  if (replace && currentGameState_) currentGameState_->OnExit(true);
  next.canvas().SetEnabled(true);
  next.OnEnter(isAnim);
}

// The flags are cleared first, because DisableShield does nothing while isSwitching_ is set.
void StateManager::EndSwitch(GameState& next) {
  isBusy_ = isSwitching_ = false;
  DisableShield();
  currentGameState_ = next;
  strCurrentGameState = next.Name();
}

// The name is only logged. The state that is entered is the current one, and with none nothing
// happens.
void StateManager::LoadDefaultState(std::string_view name) {
  Log::Info("StateManager - LoadDefaultState - {}", name);
  if (!isBusy_ && currentGameState_) StartRoutine(EnterDefault());
}

void StateManager::LoadDefaultStateWithDelay(std::string_view name, float delay) {
  // The routine keeps its own copy of the name, since the caller's text may be gone before the
  // delay ends.
  StartRoutine(Utilities::CallBlockCodeAfterDelay(
      [this, name = std::string(name)] { LoadDefaultState(name); }, delay));
}

// It drops any switch asked meanwhile, so touches wait too. The guard, not the shield, holds them:
// the daily bonus that opens at the same time lowers the shield on its own timing.
Routine StateManager::EnterDefault() {
  isBusy_ = true;
  exitGuard_->SetActive(true);
  currentGameState_->canvas().SetEnabled(true);
  currentGameState_->OnEnter(true);
  co_await Seconds(kDefaultEntrySeconds);
  isBusy_ = false;
  // LoadNextStateInstant shares this guard; while its timer runs, the timer lowers it.
  if (!exitWait_.IsRunning()) exitGuard_->SetActive(false);
  strCurrentGameState = CurrentStateName();
}

void StateManager::LoadPopup(std::string_view name) {
  GameState* popup = FindPopupByName(name);
  if (!popup) return Log::Error("Not Found: {}", name);
  if (!FindByName(showingPopups_, name)) StartRoutine(OpenPopup(popup));
}

Routine StateManager::OpenPopup(Handle<GameState> popup) {
  isBusy_ = true;
  EnableShield();
  popup->SetActive(true);
  popup->canvas().SetEnabled(true);
  // Counted before the popup joins the list: the first gets kFirstPopup, one opened over it the
  // next number.
  popup->canvas().sorting = sorting::kFirstPopup + static_cast<int>(showingPopups_.size());
  popup->OnEnter(true);
  // Listed before the wait, so a second LoadPopup of the same name is ignored from now on.
  showingPopups_.push_back(popup);
  co_await Seconds(Constant::ANIMATION_DURATION);
  isBusy_ = false;
}

void StateManager::ExitPopUp() {
  if (!AnyShowingPopup()) return Log::Warn("NO CURRENT POP-UP");
  StartRoutine(ClosePopup(showingPopups_.back()));
}

Routine StateManager::ClosePopup(Handle<GameState> popup) {
  EnableShield();
  popup->OnExit(true);
  // It stops counting as showing at once, while its canvas stays on until the exit animation has
  // had its time.
  std::erase(showingPopups_, popup);
  co_await Seconds(Constant::ANIMATION_DURATION);
  // It may have been opened again meanwhile.
  if (!Contains(showingPopups_, popup)) popup->canvas().SetEnabled(false);
}

std::string_view StateManager::CurrentStateName() const {
  return currentGameState_ ? currentGameState_->Name() : std::string_view();
}

GameState* StateManager::FindStateByName(std::string_view name) const {
  GameState* state = FindByName(states_, name);
  if (!state) Log::Error("Not Found: {}", name);
  return state;
}

GameState* StateManager::FindPopupByName(std::string_view name) const {
  return FindByName(popups_, name);
}

// A tap during a switch would ask for another, which is dropped, and leave its opener half done.
void StateManager::DisableShield() {
  if (!isSwitching_ && !isShieldHeld_ && !GameData::Flags().isRunningEffectContinue) {
    ForceDisableShield();
  }
}

void StateManager::HoldShield() {
  isShieldHeld_ = true;
  EnableShield();
}

// The end goes through DisableShield, so a switch or a held shield outlasts the duration.
void StateManager::EnableShieldWithDuration(float duration) {
  EnableShield();
  StartRoutine(Utilities::CallBlockCodeAfterDelay([this] { DisableShield(); }, duration));
}

void StateManager::SetActivePanelLoading(bool isActive) {
  PanelLoading::I().SetActivePanelLoading(isActive);
}

// Like a touch, the key does nothing behind the shield: it would cut into what is under way.
void StateManager::RouteBackKey() {
  const bool offersCoins = FreeCoin::I().IsShowing();
  // Noted before any handler runs, as the handler may close the popup. DidPopupTakeBackKey then
  // still says yes for this frame.
  if (DoesPopupAnswerBackKey() || offersCoins) popupBackKeyFrame_ = Time::Frame();
  if (IsHoldingInput()) return;
  // The free coin panel comes first, then the top popup, then the screen.
  if (offersCoins) return FreeCoin::I().OnCloseClicked();
  if (AnyShowingPopup()) return showingPopups_.back()->OnKeyBack();
  const bool answers = CurrentStateName() == "Game" || GameData::Flags().canUseBackButton;
  if (answers && currentGameState_) currentGameState_->OnKeyBack();
}

bool StateManager::DidPopupTakeBackKey() const {
  return DoesPopupAnswerBackKey() || popupBackKeyFrame_ == Time::Frame();
}

bool StateManager::DoesPopupAnswerBackKey() const {
  return AnyShowingPopup() && showingPopups_.back()->AnswersBackKey();
}

void AddStateManager(Node& scene) {
  Node& node = scene.AddChild("StateManager");
  kit::AddCanvas(node, sorting::kShield);
  Node& exitGuard = kit::AddTouchArea(node).node();
  exitGuard.SetActive(false);
  // Shield and guard are separate touch areas, so that lowering one does not lift the other. Only
  // the guard is switched off here.
  node.Add<StateManager>(kit::AddTouchArea(node).node(), exitGuard);
}

}  // namespace tessory
