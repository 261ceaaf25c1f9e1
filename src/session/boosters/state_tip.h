#pragma once

#include <memory>

#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

class BoosterItem;
struct TipView;

// The screen "Tip": introduces a booster, unlocks it, flies it into the bar and gives one free use.
class StateTip final : public Screen<StateTip> {
 public:
  explicit StateTip(const TipView& view);
  ~StateTip() override;

  void Awake() override;
  void OnEnter(bool isAnim) override;
  void OnOkClicked();
  // For the booster's button: the tip goes a moment after the tap.
  void CloseSoon();

  // Which tip to show; set before opening the screen.
  BoosterType boosterType = BoosterType::FreezeTime;
  // Runs once, when the tip has gone and its free use is over.
  Action callbackAfterClose;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;

  bool IsClock() const { return boosterType == BoosterType::FreezeTime; }
  BoosterItem& BarButton() const;
  void ShowBooster();
  void SlideCardOut();
  void PlayAnimationUnlockBooster();
  void LandInBar(Vec2 target);
  Routine Close();
  void OnOverlayGone();
  Routine Finish();

  std::unique_ptr<const TipView> view_;
  RoutineHandle closing_;
};

void AddStateTip(Node& scene);

}  // namespace tessory
