#pragma once

#include <memory>

#include "screens/game_state.h"

namespace tessory {

struct GetRewardView;

// The screen "GetReward": a compliment's coins, multiplied by a swinging needle for a video. It
// then leads through the piggy bank to a message, the rating prompt or the game.
class StateGetReward final : public Screen<StateGetReward> {
 public:
  explicit StateGetReward(const GetRewardView& view);
  ~StateGetReward() override;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnClaimClicked();
  void OnClaimBonusClicked();

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  void InitUI();
  void SwingNeedle();
  int NeedleMultiplier() const;
  void ShowAmount(int amount);
  void PayBonus();
  void Pay(int amount, int flyingCoins, bool isBonus);
  void FadeOffer(float delay);
  Routine Route();
  void Return();

  std::unique_ptr<const GetRewardView> view_;
  Tween swing_;
  int lvlDataIndex_ = 0;
  int multipleIndex_ = 5;
};

}  // namespace tessory
