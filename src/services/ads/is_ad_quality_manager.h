#pragma once

#include <string>

#include "foundation/core/singleton.h"

namespace tessory {

// Starts the ad network's quality companion, and gives it the analytics instance id as its user.
class ISAdQualityManager final : public AutoSceneSingleton<ISAdQualityManager> {
 public:
  void Start() override { Init(); }

  void Init();
  // Passed on only once the companion has started.
  void SetUserID(const std::string& userId) const;

 private:
  void SetExtraUserID();

  std::string userID_;
  bool didInitCall_ = false;
  bool didInit_ = false;
};

}  // namespace tessory
