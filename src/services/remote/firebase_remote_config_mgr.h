#pragma once

#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "services/remote/remote_values.h"

namespace tessory::sdk {
struct Outcome;
}

namespace tessory {

// Fetches the game's tuning once a launch, and copies what reads well into the rule table.
class FirebaseRemoteConfigMgr final : public Component {
 public:
  struct State : RemoteValues {
    // The fetch has finished, whether it succeeded or not.
    bool isRemoteConfigInitialized = false;
  };

  static State& Values() { return PerRun<State>(); }
  static void UpdatePara();

  void Awake() override;

 private:
  Routine InitWhenCloudIsReady();
  static void OnFetched(const sdk::Outcome& outcome);
};

}  // namespace tessory
