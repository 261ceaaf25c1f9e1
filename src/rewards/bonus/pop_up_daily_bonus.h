#pragma once

#include <memory>
#include <string>

#include "foundation/core/update_manager.h"

namespace tessory {

struct DailyBonusData;
struct DailyBonusView;

// The seven days of the login streak, with today's to claim. It stands outside the state machine.
class PopUpDailyBonus final : public UpdatedSceneSingleton<PopUpDailyBonus> {
 public:
  PopUpDailyBonus(DailyBonusData data, DailyBonusView view);
  ~PopUpDailyBonus() override;

  // Whether today's bonus is still to be claimed. Ends the streak if a day was missed.
  static bool CanShowDailyBonus();
  // "23:59:07", with days in front or the hours left out as needed.
  static std::string GetTimeFormat(int64_t seconds);

  // Lowers the touch shield once it is in.
  void ShowPopUp(bool fastShow);
  void HidePopUp(float delay);
  bool IsShown() const;

  void OnClaim() { Claim(1); }
  // Once the video has paid.
  void OnClaimBonus();
  void OnCloseButtonClicked();

  void Awake() override;
  void UpdateMe() override;

  // The countdown to the next bonus runs while this is set.
  bool canUpdate = false;

  // Home sets these.
  Action onButtonClaimBonusClickDelegate;
  Action onShowPanel;
  Action onClosePanel;
  std::function<bool()> onCheckVideoReward;

 private:
  void InitUIWhenShowPopup();
  void Highlight(int index);
  // Returns it, in seconds.
  double ShowRemainingTime();
  void Claim(int factor);
  void ShowAsClaimed();
  Routine CollectCoins(int before, int amount, int factor);
  void OnHidden();

  std::unique_ptr<DailyBonusData> data_;
  std::unique_ptr<DailyBonusView> view_;
  int indexToHighlight_ = 0;
  float timer_ = 0;
  // From a claim or a close until the popup is gone.
  bool isLeaving_ = false;
};

void AddPopUpDailyBonus(Node& scene);

}  // namespace tessory
