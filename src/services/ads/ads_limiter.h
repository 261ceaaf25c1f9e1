#pragma once

#include <functional>

#include "foundation/core/singleton.h"

namespace tessory {
inline namespace ServiceKit {

enum class AdsLimitType { AdBreak = 0, Normal = 1, Level = 2 };

// Decides whether an interstitial may be shown. Every launch begins with both cool-downs running.
class AdsLimiter : public Singleton<AdsLimiter> {
 public:
  // For each frame in which no ad is on screen.
  void OnUpdate(float seconds);
  bool CanShowInter(AdsLimitType type) const;
  void ResetLimitInter(AdsLimitType type);
  void PauseAdBreakTimer() { isAdBreakTimerRunning_ = false; }
  void ResumeAdBreakTimer() { isAdBreakTimerRunning_ = true; }

  // The cool-downs, in seconds.
  float AdBreakTime = 100;
  float AdInterTime = 30;
  int LevelStartShowInter = 0;
  std::function<int()> GetCurrentLevel;

 private:
  double timerForNextAdBreak_ = 0;
  double timerForNextInterTime_ = 0;
  bool isAdBreakTimerRunning_ = false;
};

}  // namespace ServiceKit
}  // namespace tessory
