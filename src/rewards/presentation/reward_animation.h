#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/core/singleton.h"
#include "rewards/presentation/base_item.h"

namespace tessory {

struct RewardAnimationView;

// One presentation. Written with designated initialisers.
struct RewardAnimationParameter {
  int value = 0;
  // Shows the item's own amount first, which a badge then raises to `value`.
  bool isBonus = false;
  float delay = 0;
  // Offers to claim, or to claim double for a video.
  bool willShowClaim = false;
  // The wheel's empty segment: no light, no amount, a losing sound.
  bool isEmpty = false;
  // The amount counts coins, and shows a coin beside it.
  bool isCoins = false;
  // "daily_reward", "daily_goal" or "spin_wheel".
  std::string location;
  // Where the flight bends, in screen units.
  Vec2 middlePoint{0, 0};
  std::function<void(int amount, bool claimedDouble)> callback;
  // The second payment, made as soon as the double's video has been watched, long before the
  // show tells `callback`.
  Action payDouble;
};

// The screen that presents every reward. It grants nothing: its caller has paid before opening it,
// and pays again in `payDouble`.
class RewardAnimation final : public SceneSingleton<RewardAnimation> {
 public:
  explicit RewardAnimation(RewardAnimationView view);
  ~RewardAnimation() override;

  // Flies a copy of the item's icon to the local position of `center`, in place of whatever the
  // screen is showing.
  void PlayAnimationGetReward(RewardAnimationParameter parameter, const IBaseItem& item,
                              const Node& center);
  bool IsShowing() const;

  void OnButtonClaimClicked();
  void OnButtonClaimBonusClicked();
  // The placement of the double-claim video.
  static std::string GetParameter(const std::string& location) { return location + "_claim_bonus"; }
  float GetScale(std::string_view itemName, int itemKind) const;

  void Awake() override;

  // Runs once, when the next presentation with buttons is claimed.
  Action onCompletedAnimation;

 private:
  Routine Present(const IBaseItem* item);
  void SetUp(const IBaseItem& item, float scale);
  void ShowLight();
  void Interrupt();
  Routine Fly(float scale);
  Routine OfferClaim();
  void TrackDoubleVideo() const;
  void Claim(bool claimedDouble);
  Routine ComleteAction(bool claimedDouble);
  Routine PlayBonusStage();
  void RaiseAmountTo(int amount);
  Routine Close(int amount, bool claimedDouble);

  std::unique_ptr<RewardAnimationView> view_;
  RewardAnimationParameter parameter_;
  Vec2 center_{0, 0};
  RoutineHandle stage_;
};

void AddRewardAnimation(Node& scene);

}  // namespace tessory
