/*
 * Runs the SDK's dependency check, one at a time, and holds callbacks in a queue until it passes.
 * The queue and both flags live in the per-run CloudBootstrap, which all callers share.
 */
#include "services/cloud/firebase_manager.h"

#include "engine/core/per_run.h"
#include "platform/log.h"
#include "sdk/cloud.h"
#include "sdk/services.h"

namespace tessory {
namespace {

struct CloudBootstrap {
  bool hasInstance = false;
  bool isInitializing = false;
  std::vector<Action> eventOnInitSuccess;
};

void OnChecked(const sdk::Outcome& outcome) {
  auto& bootstrap = PerRun<CloudBootstrap>();
  bootstrap.isInitializing = false;
  if (!outcome.IsCompleted()) {
    return Log::Error("Could not resolve all Firebase dependencies: {}", outcome.error);
  }
  // Set before the callbacks run, so one that calls CheckAndTryInit again is served at once. The
  // exchange empties the queue first, so the loop never walks a vector that a callback is
  // changing.
  bootstrap.hasInstance = true;
  for (const Action& callback : std::exchange(bootstrap.eventOnInitSuccess, {})) callback();
}

}  // namespace

bool FirebaseManager::HasInstance() { return PerRun<CloudBootstrap>().hasInstance; }

void FirebaseManager::CheckAndTryInit(Action callback) {
  auto& bootstrap = PerRun<CloudBootstrap>();
  if (bootstrap.hasInstance) return callback();

  bootstrap.eventOnInitSuccess.push_back(std::move(callback));
  // The exchange yields the old value: the first caller gets false and starts the check, while
  // later ones only queue.
  if (std::exchange(bootstrap.isInitializing, true)) return;
  PerRun<sdk::Services>().cloudApp->CheckDependencies(OnChecked);
}

void FirebaseManager::CheckAndTryInit(const Object& owner, Action callback) {
  // The handle is tested when the callback runs, not when it is queued.
  CheckAndTryInit([alive = Handle<const Object>(owner), callback = std::move(callback)] {
    if (alive) callback();
  });
}

}  // namespace tessory
