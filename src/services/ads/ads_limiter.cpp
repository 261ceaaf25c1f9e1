/*
 * Counts the seconds since each cool-down was reset and compares them with its limit, while the
 * Level limit looks at the player's level instead.
 */
#include "services/ads/ads_limiter.h"

#include "platform/log.h"

namespace tessory {

void AdsLimiter::OnUpdate(float seconds) {
  if (isAdBreakTimerRunning_) timerForNextAdBreak_ += seconds;
  timerForNextInterTime_ += seconds;
}

bool AdsLimiter::CanShowInter(AdsLimitType type) const {
  if (type == AdsLimitType::Normal) return timerForNextInterTime_ >= AdInterTime;
  if (type == AdsLimitType::AdBreak) return timerForNextAdBreak_ >= AdBreakTime;
  if (!GetCurrentLevel) Log::Warn("Func GetCurrentLevel not set");
  // Without GetCurrentLevel the answer is no, so interstitials stay off until it is set.
  return GetCurrentLevel && GetCurrentLevel() >= LevelStartShowInter;
}

void AdsLimiter::ResetLimitInter(AdsLimitType type) {
  if (type == AdsLimitType::Normal) timerForNextInterTime_ = 0;
  if (type == AdsLimitType::AdBreak) timerForNextAdBreak_ = 0;
}

}  // namespace tessory
