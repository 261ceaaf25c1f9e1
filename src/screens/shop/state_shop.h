#pragma once

#include <memory>
#include <string>

#include "foundation/game_types.h"
#include "screens/game_state.h"

namespace tessory {

class Text;
struct ShopView;

// The screen "Shop": boosters for coins or videos, and coins for a video. It returns to whichever
// screen opened it.
class StateShop final : public Screen<StateShop> {
 public:
  explicit StateShop(const ShopView& view);
  ~StateShop() override;

  void Awake() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;

  void OnButtonWatchVideoClicked();
  void OnCloseClicked();

  // Shows a rewarded video, whose tap is reported under this visit's event name plus the suffix.
  void WatchVideo(std::string_view eventSuffix, Action onWatched);
  Node& RectCoin() const;
  Text& TxtCoin() const;

  // Who opened it: "home", "play", "continue" or "startfrom".
  std::string location;
  // Something was bought or watched in this visit, so free coins are not offered on closing.
  bool didBuySomthing = false;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;

  void CoverOpener(bool isCovered);
  void OfferFreeCoins();
  void ReturnToOpener();

  std::unique_ptr<const ShopView> view_;
  // The session's state before this visit.
  State opener_ = State::None;
};

void AddShop(Node& scene);

}  // namespace tessory
