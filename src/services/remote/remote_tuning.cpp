/*
 * Copies the remote values into the rule table after checking ranges, list lengths and formats. A
 * list or ladder that fails is logged and leaves its rule as it was, and the remaining values are
 * still applied. The values themselves change too: the wheel weights, the two rating numbers and
 * the time between spins are stored there for other code to read.
 */
#include "services/remote/remote_tuning.h"

#include <algorithm>

#include "foundation/constant.h"
#include "platform/log.h"
#include "services/remote/remote_keys.h"
#include "services/remote/remote_text.h"

namespace tessory {
namespace {

// A value outside the range is not moved to the nearest bound: with 1, 3 and fallback 3, a 0
// becomes 3, not 1.
int InRangeOr(int value, int least, int most, int fallback) {
  return value >= least && value <= most ? value : fallback;
}

// N comes from the target array, so the reader is asked for exactly as many numbers as fit.
template <class T, size_t N, class Read>
void CopyList(std::string_view key, std::string_view text, Read read, std::array<T, N>& list) {
  const auto numbers = read(text, N);
  if (!numbers) return LogSkippedRemoteValue(key, text);
  std::ranges::copy(*numbers, list.begin());
}

void CopyShapeWeights(const std::string& text, Constant::LiveEntries& rules) {
  constexpr size_t kCount = 4;
  // The built-in text is too short on purpose: it leaves the rule table's own weights.
  if (text == RemoteValues().blockRandomRatio2) return;

  const auto halves = remote::Split(text, '|');
  if (halves.size() < 2) return LogSkippedRemoteValue("BlockRandomRatio2", text);
  // Each half is judged alone: if only the second one reads, the first entry keeps its weights.
  const auto copy = [](std::string_view half, std::vector<int>& entry) {
    const auto weights = remote::ReadWeights(half, kCount);
    if (!weights) return LogSkippedRemoteValue("BlockRandomRatio2", half);
    entry = *weights;
  };
  copy(halves[0], rules.BLOCK_RANDOM_RATIO_PRE_5Z);
  copy(halves[1], rules.BLOCK_RANDOM_RATIO_AFTER_5Z);
}

void SplitRatingOption(RemoteValues& values) {
  const auto parts = remote::Split(values.ratingOption, '|');
  if (parts.size() < 2) return LogSkippedRemoteValue("RatingOption", values.ratingOption);
  // A part that is not a whole number counts as 0, so "3|x" gives 3 and 0.
  values.ratingNotShowYet = remote::ReadWhole(parts[0]).value_or(0);
  values.ratingDidShow = remote::ReadWhole(parts[1]).value_or(0);
  Log::Info("ratingNotShowYet:{} ratingDidShow:{}", values.ratingNotShowYet, values.ratingDidShow);
}

void CopyContinueLadder(std::string& option, Constant::LiveEntries& rules) {
  if (remote::IsContinueLadder(option)) {
    rules.CONTINUE_CONFIGS = option;
  } else {
    Log::Error("continueOption: {} is incorrect format", option);
    // Emptied so that later readers of the option do not meet the refused text.
    option.clear();
  }
}

}  // namespace

void ApplyRemoteTuning(RemoteValues& values, Constant::LiveEntries& rules) {
  rules.TIME_AUTO_GO_HOME = static_cast<float>(values.timeAutoGoHome);
  rules.REWARD_TO_REVIVE = InRangeOr(values.rewardToRevive, 1, 3, 3);
  rules.DEFAULT_START_FROM = InRangeOr(values.defaultStartFrom, 0, 2, 0);
  CopyList("TimePushRow2", values.timePushRow2, remote::ReadTimes, rules.TIME_PUSH_ROW_LIST);
  CopyList("TimePushRowEndless", values.timePushRowEndless, remote::ReadTimes,
           rules.TIME_PUSH_ROW_ENDLESS_LIST);
  CopyShapeWeights(values.blockRandomRatio2, rules);
  CopyList("SpinWheelItemRatio", values.spinWheelItemRatio, remote::ReadWeights,
           values.SPIN_WHEEL_RATIO);
  // The cast comes before the division to keep the fraction: 5400 becomes 1.5.
  values.durationBetween2Spin = static_cast<float>(values.timeBetween2StopSpin) / 3600;
  SplitRatingOption(values);
  CopyContinueLadder(values.continueOption, rules);
}

}  // namespace tessory
