/*
 * Ties each remote key to a field of RemoteValues through one table that serves both directions.
 * RemoteDefaults formats the built-in fields as text, and ReadRemoteKeys parses the received texts
 * back into fields. A new row in kKeys therefore gives a key its default and has it read. List
 * texts such as TimePushRow2 are stored here as they come, and ApplyRemoteTuning parses them
 * later.
 */
#include "services/remote/remote_keys.h"

#include <limits>
#include <variant>

#include "platform/log.h"
#include "services/remote/remote_text.h"

namespace tessory {
namespace {

using V = RemoteValues;

// The whole numbers that a key accepts.
struct Range {
  // A key whose row names no range accepts any int.
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
};
constexpr Range kNotNegative{.least = 0};
// Rewards are multiplied and added to the purse, which must not overflow.
constexpr Range kCoins{0, 1'000'000};

struct Key {
  const char* name;
  // The type of the member pointer picks the branch of ReadInto that parses the text.
  std::variant<int V::*, float V::*, bool V::*, std::string V::*> field;
  Range range;
};

constexpr Key kKeys[] = {
    {"InterCooldownTime", &V::interCooldownTime, kNotNegative},
    {"AdBreakCooldownTime", &V::adBreakCooldownTime, kNotNegative},
    {"DefaultStartFrom", &V::defaultStartFrom},
    {"TimePushRow2", &V::timePushRow2},
    {"TimePushRowEndless", &V::timePushRowEndless},
    {"RewardToRevive", &V::rewardToRevive},
    {"BlockRandomRatio2", &V::blockRandomRatio2},
    {"FreeCoinReward", &V::freeCoinReward, kCoins},
    {"StopSpinPrice", &V::stopSpinPrice, kNotNegative},
    {"TimeBetween2StopSpin", &V::timeBetween2StopSpin},
    {"TimeAutoGoHome", &V::timeAutoGoHome, kNotNegative},
    {"TimeShowButtonFreeCoin", &V::timeShowButtonFreeCoin, kNotNegative},
    {"TimeHideButtonFreeCoin", &V::timeHideButtonFreeCoin, kNotNegative},
    {"TimeShowButtonSpinWheel", &V::timeShowButtonSpinWheel, kNotNegative},
    {"TimeHideButtonSpinWheel", &V::timeHideButtonSpinWheel, kNotNegative},
    {"SpinWheelItemRatio", &V::spinWheelItemRatio},
    {"AFKDuration", &V::afkDuration, kNotNegative},
    {"ActiveFromAFKDuration", &V::activeFromAFKDuration, kNotNegative},
    {"ProgressBarOption", &V::progressBarOption},
    {"NewGame", &V::newGame},
    {"NewGameGif", &V::newGameGif},
    {"EnableStartFromByCoin", &V::enableStartFromByCoin},
    {"RatingOption", &V::ratingOption},
    {"ContinueOption", &V::continueOption},
    {"AdBeforeCompliment", &V::AdBeforeCompliment},
    {"LocationAdWarning", &V::LocationAdWarning},
};

template <class T>
bool ReadInto(T& field, const std::string& text, [[maybe_unused]] Range range) {
  if constexpr (std::is_same_v<T, std::string>) {
    field = text;
  } else if constexpr (std::is_same_v<T, bool>) {
    const auto isOn = remote::ReadSwitch(text);
    if (!isOn) return false;
    field = *isOn;
  } else {
    // A float field takes whole numbers only as well: 30 is read, 30.5 is refused. A number
    // outside the range is refused, not clamped, so 1000001 leaves the field of FreeCoinReward as
    // it was.
    const auto number = remote::ReadWhole(text);
    if (!number || *number < range.least || *number > range.most) return false;
    field = static_cast<T>(*number);
  }
  return true;
}

}  // namespace

sdk::RemoteConfig::Values RemoteDefaults() {
  const RemoteValues builtIn;
  sdk::RemoteConfig::Values defaults;
  for (const Key& key : kKeys) {
    // ReadInto must be able to read these texts back; a bool, for instance, is written as true or
    // false, which ReadSwitch accepts.
    defaults[key.name] =
        std::visit([&](auto field) { return fmt::format("{}", builtIn.*field); }, key.field);
  }
  return defaults;
}

void ReadRemoteKeys(const sdk::RemoteConfig& config, RemoteValues& values) {
  for (const Key& key : kKeys) {
    const std::string text = config.GetValue(key.name);
    const auto read = [&](auto field) { return ReadInto(values.*field, text, key.range); };
    // A skipped key does not end the loop, so one bad value leaves the other keys to be read.
    if (!std::visit(read, key.field)) LogSkippedRemoteValue(key.name, text);
  }
}

void LogSkippedRemoteValue(std::string_view key, std::string_view text) {
  Log::Warn("Remote value {} is skipped: the game cannot use \"{}\"", key, text);
}

}  // namespace tessory
