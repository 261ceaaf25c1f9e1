#pragma once

#include "engine/core/signal.h"

namespace tessory {

// The cloud platform's one dependency check, which every user of its services waits for.
class FirebaseManager {
 public:
  static bool HasInstance();
  // Runs the callback once the cloud app is ready: at once if it already is. After a failed check
  // the callbacks stay queued, and the next call checks again.
  static void CheckAndTryInit(Action callback);
  // The same, unless `owner` is gone by then.
  static void CheckAndTryInit(const Object& owner, Action callback);
};

}  // namespace tessory
