#pragma once

#include <memory>
#include <optional>

#include "foundation/util/timer.h"
#include "screens/game_state.h"
#include "session/game_over/continue_ladder.h"

namespace tessory {

struct ButtonContinue;
struct ContinueView;

// The screen "Continue": offers to go on with a full board, for a video or for coins.
class StateContinue final : public Screen<StateContinue> {
 public:
  explicit StateContinue(const ContinueView& view);
  ~StateContinue() override;

  // Reads the ladder the first time; the run keeps it from then on.
  void InitFirebaseConfig();
  bool CanContinue(int continueCount);

  void Awake() override;
  void UpdateMe() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;

  void OnPlayOnClicked();
  void OnContinueByCoinClicked();
  void OnNothanksClicked();
  void OnShopClicked();

  void SetActiveOverrideSorting(bool isActive);
  void OnChangeStateToEnd() { StopAllRoutines(); }
  Routine CallbackAfterTimeUp();
  void UpdateUIHeart(int heartRemaining);

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  void InstantEnter() override;

  ContinueEntry CurrentEntry() const;
  void UpdateUI();
  void OnShown();
  void PayWithCoins(const ButtonContinue& button);
  Routine PayWithVideo();
  void OnGetCoinClicked();
  void CallBackContinue();
  void ShowGameOver();

  std::unique_ptr<const ContinueView> view_;
  std::optional<ContinueLadder> continueConfigs_;
  Timer timer_{1};
  bool isInstantShow_ = false;
};

}  // namespace tessory
