#pragma once

#include <memory>
#include <string>

#include "screens/game_state.h"
#include "services/analytics/spin.h"

namespace tessory {

enum class PrizeType;
struct SpinWheelDatas;
struct SpinwheelView;

// The screen "SpinWheel": the wheel turns until a video or coins stop it on a prize. The screen
// then starts the wheel's rest and closes to where it was opened from.
class StateSpinwheel final : public Screen<StateSpinwheel> {
 public:
  StateSpinwheel(SpinwheelView view, SpinWheelDatas datas);
  ~StateSpinwheel() override;

  void Awake() override;
  void UpdateMe() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;

  void OnSpinVideoClicked();
  void OnSpinCoinClicked();
  void OnGiftClicked(size_t index);
  void OnCloseClicked();

  // The analytics event for that happening, which says where the screen was opened from.
  std::string EventName(const char* what) const { return "spin_" + open_location + "_" + what; }

  // "home" or "play"; set before opening.
  std::string open_location;
  // Whether the rest is counted down.
  bool canUpdate = true;
  bool IsPanelMoving = false;
  // Twice a second while `canUpdate` is set.
  Signal<> onUpdateTimer;
  Signal<> onShowPanel;
  Signal<> onClosePanel;

 private:
  // ---- The panel (state_spinwheel.cpp).
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  Routine ShowSpinWheel();
  Routine HideSpinWheel();
  void SetControlsEnabled(bool enabled);
  void ShowPrice();
  void UpdatePrizes(size_t itemIndex, bool isAnim);
  void UpdateSpinButtons();
  void SetActiveButtonUseCoin(bool active);
  Routine StartIdling(float delay);
  void HideBottom();
  void Close();

  // ---- Spinning and paying (state_spinwheel_spin.cpp).
  // A spin or a gift is under way, and no button answers.
  bool IsBusy() const { return isSpinning_ || isOpeningGift_; }
  // Returns the segment that the spin has won.
  size_t BeginPaidSpin();
  void RecordSpin();
  void PayPrizeDue();
  Routine OnSpinClicked(size_t itemNumber, Spin spinType, float delay);
  // As the wheel starts: the events, and the gifts' bar.
  void ReportSpin(Spin spinType);
  void OnFinishSpin(size_t itemNumber, Spin spinType);
  void AfterClaim(PrizeType prize, Spin spinType);
  Routine RestAndClose(float delay);
  void PlayEffectGetCoin(int start, int valueToAdd);
  void PresentGift(size_t index, int coinsBefore, bool wasLast);

  std::unique_ptr<SpinwheelView> view_;
  std::unique_ptr<const SpinWheelDatas> datas_;
  RoutineHandle idling_;
  RoutineHandle closing_;
  int COIN_TO_USE = 0;
  float timer_ = 0;
  // From the payment to the claim.
  bool isSpinning_ = false;
  bool isOpeningGift_ = false;
};

void AddSpinWheel(Node& scene);

}  // namespace tessory
