#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/core/singleton.h"

namespace tessory {

struct FreeCoinView;

// The popup that offers coins for one video. It stands outside the screen state machine.
class FreeCoin final : public SceneSingleton<FreeCoin> {
 public:
  explicit FreeCoin(FreeCoinView view);
  ~FreeCoin() override;

  void Awake() override;

  // `location` is "Home", "Shop" or "Play".
  void ShowPanel(bool fastShow, std::string location, bool showOverlay);
  void HidePanel(float delay);
  void OnCloseClicked();
  Canvas& canvas() const;
  bool IsShowing() const;

  // Set before opening; runs once, when the popup starts to close.
  std::function<void(bool watchedVideo)> callback;

 private:
  Routine SlideIn(bool showOverlay);
  Routine SlideOut(float delay);
  void OnWatchVideoClicked();
  void Pay();
  void PlayCoinEffect();
  void CloseAfterCoins(int opening);

  std::unique_ptr<FreeCoinView> view_;
  std::string location_;
  int coinWillGet_ = 0;
  bool watchedVideo_ = false;
  // From opening until it starts to close.
  bool isOpen_ = false;
  // Tells the openings apart, so that the end of one's reward never closes the next.
  int opening_ = 0;
};

void AddFreeCoin(Node& scene);

}  // namespace tessory
