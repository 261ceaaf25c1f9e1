#pragma once

#include <memory>
#include <string>

#include "screens/game_state.h"

namespace tessory {

class Image;
struct StartFromView;

// The screen "StartFrom": begins the next game from 5 for free, or from 10 or 18 for videos or
// coins. The game screen's pause button closes it.
class StateStartFrom final : public Screen<StateStartFrom> {
 public:
  explicit StateStartFrom(const StartFromView& view);
  ~StateStartFrom() override;

  void Awake() override;
  void UpdateMe() override;
  void OnEnter(bool isAnim) override;
  void UpdateTheme() override;

  void SetCurrentStartPoint(int number, bool animate, bool updateButton);
  void OnButtonPlayClicked();

  // Who opened it: "home", "pause" or "gameover".
  std::string location;
  // The marker around the chosen tile.
  const Handle<Image> imgDashedLine;

 private:
  void RegisterEvent() override;
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  void InstantEnter() override;

  void SetPaidChoicesOpen(bool areOpen);
  void OnStartFromLevel1();
  void StartWithCoins();
  void StartWithVideo();
  void OnVideoWatched();
  void TrackWatchRV() const;
  // `afterOut` runs when this screen has gone.
  void BackToGame(Action afterOut);
  static void OnBackToGame(bool resetAdsTime);

  std::unique_ptr<const StartFromView> view_;
  int startPoint_ = 5;
  bool useCoin_ = true;
  bool arePaidChoicesOpen_ = false;
  // The game that coins paid for is dealt at the payment, ahead of the switch.
  bool isGameDealt_ = false;
};

}  // namespace tessory
