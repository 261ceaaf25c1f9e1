#pragma once

#include "engine/core/per_run.h"

namespace tessory {

class SessionFlag {
 public:
  // Cleared when the app itself sends the player away, so that the return is not a new session.
  static bool& Enable() { return PerRun<SessionFlag>().enable_; }

 private:
  bool enable_ = true;
};

}  // namespace tessory
