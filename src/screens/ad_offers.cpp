/*
 * Wraps the two kinds of ad call in a finish callback that does the book-keeping before the
 * caller's own continuation runs. An ad that did not pay, or was not shown, leaves the cool-downs
 * as they are.
 */
#include "screens/ad_offers.h"

#include "rewards/goals/daily_goals.h"
#include "screens/state_manager.h"
#include "services/ads/ads_manager.h"

namespace tessory {

void RestartCoolDowns() {
  StateManager::I().ResetIntersTime();
  StateManager::I().ResetAdBreakTime();
}

void OfferVideo(std::string placement, Action onWatched, Action onMissed) {
  const auto finish = [onWatched = std::move(onWatched),
                       onMissed = std::move(onMissed)](bool paid) {
    if (paid) {
      RestartCoolDowns();
      DailyGoals::I().AddProgress(GoalType::WATCH_VIDEO, 1);
    }
    if (const Action& next = paid ? onWatched : onMissed) next();
  };
  // On a false answer the missed path is run from here. Passing finish without a move keeps it
  // usable for that.
  if (!AdsManager::I().ShowRewardVideo(finish, std::move(placement))) finish(false);
}

void OfferInterstitial(std::string placement, std::function<void(bool)> next, bool showLoading) {
  const auto finish = [next = std::move(next)](bool shown) {
    if (shown) RestartCoolDowns();
    if (next) next(shown);
  };
  AdsManager::I().ShowInterstitial(finish, std::move(placement), showLoading);
}

}  // namespace tessory
