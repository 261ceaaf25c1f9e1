// The input is a remote configuration. The rules that it leaves must be ones to play by.

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/core/device.h"
#include "foundation/constant.h"
#include "fuzz/fuzz.h"
#include "platform/storage/files.h"
#include "sdk/local/local_remote_config.h"
#include "services/remote/remote_keys.h"
#include "services/remote/remote_text.h"
#include "services/remote/remote_tuning.h"

namespace tessory {
namespace {

// Needs at least one weight, as the minimum of an empty range is undefined. {0, 3, 1} passes, {5,
// -1} fails on its minimum and {0, 0} on its sum.
bool CanBeDrawnFrom(std::span<const int> weights) {
  return std::ranges::min(weights) >= 0 && std::reduce(weights.begin(), weights.end()) > 0;
}

}  // namespace

void Fuzz(std::string_view input) {
  using sdk::LocalRemoteConfig;
  // Written before the LocalRemoteConfig below is constructed, so the input arrives as the stored
  // configuration would.
  FUZZ_CHECK(platform::WriteFile(Device().files.DataPath(LocalRemoteConfig::kLastGoodFile), input));
  RemoteValues values;
  // New for each input, so what one configuration sets cannot hide a fault in the next.
  Constant::LiveEntries rules;
  ReadRemoteKeys(LocalRemoteConfig(), values);
  ApplyRemoteTuning(values, rules);

  // The shortest time decides: one zero or negative entry fails the list.
  FUZZ_CHECK(std::ranges::min(rules.TIME_PUSH_ROW_LIST) > 0);
  FUZZ_CHECK(std::ranges::min(rules.TIME_PUSH_ROW_ENDLESS_LIST) > 0);
  FUZZ_CHECK(CanBeDrawnFrom(rules.BLOCK_RANDOM_RATIO_PRE_5Z));
  FUZZ_CHECK(CanBeDrawnFrom(rules.BLOCK_RANDOM_RATIO_AFTER_5Z));
  FUZZ_CHECK(CanBeDrawnFrom(values.SPIN_WHEEL_RATIO));
  FUZZ_CHECK(remote::IsContinueLadder(rules.CONTINUE_CONFIGS));
  FUZZ_CHECK(values.freeCoinReward >= 0 && values.stopSpinPrice >= 0);
}

}  // namespace tessory
