#pragma once

#include <memory>
#include <optional>

#include "screens/game_state.h"

namespace tessory {

struct PiggyBankView;

// The popup in which coins drop into the piggy bank, or bounce off a full one. It closes itself.
class StatePiggyBankAnimation final : public Screen<StatePiggyBankAnimation> {
 public:
  explicit StatePiggyBankAnimation(const PiggyBankView& view);
  ~StatePiggyBankAnimation() override;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  // Stored with the claim that the popup follows, so that a quit or a kill before it neither loses
  // the fill nor gives it twice. The popup then shows it.
  void AddFill();

 private:
  void PlayAnimCoinToPiggy(int quantityFrom);
  void PlayAnimCoinToPiggyAndOut();
  Routine CoinToPiggy();
  Routine CoinToPiggyAndOut();
  Node& SpawnCoin() const;
  void Bump(std::string_view sound) const;

  std::unique_ptr<const PiggyBankView> view_;
  // Where the fill counts up from; nothing when the bank was full.
  std::optional<int> filledFrom_;
};

void AddPiggyBank(Node& scene);

}  // namespace tessory
