/*
 * Asks the ad service for a rewarded video once a second and passes the answer to the button,
 * telling a listener when it changes.
 */
#include "screens/widgets/button_watch_rewarded_video.h"

#include "art/icons.h"
#include "screens/widgets/button_disable.h"
#include "services/ads/ads_manager.h"

namespace tessory {

void ButtonWatchRewardedVideo::SetUpPolling(bool on) {
  // Stopping first keeps a second call from leaving two polls running.
  poll_.Stop();
  if (on && node().IsActive()) poll_ = StartRoutine(Poll());
}

Routine ButtonWatchRewardedVideo::Poll() {
  for (;;) {
    SetActiveButtonWatchReward(AdsManager::I().IsRewardAvailable());
    co_await Seconds(1);
  }
}

void ButtonWatchRewardedVideo::SetActiveButtonWatchReward(bool available) {
  // Compares with the button's old state, so this must come before SetInteractable or no flip
  // would be noticed.
  if (button_->interactable() != available && onActiveStateChanged) onActiveStateChanged(available);
  button_->SetInteractable(available);
}

ButtonWatchRewardedVideo& AddButtonWatchRewardedVideo(Node& parent, std::string text,
                                                      const kit::Box& box) {
  const kit::PushButton button = kit::AddButton(parent, {std::move(text), art::icons::video}, box);
  AddButtonDisable(*button);
  return button->node().Add<ButtonWatchRewardedVideo>(button);
}

}  // namespace tessory
