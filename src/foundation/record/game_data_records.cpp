// The player's best results, in their present form and in that of older versions.
#include <algorithm>

#include <fmt/core.h>

#include "foundation/constant.h"
#include "foundation/game_hooks.h"
#include "foundation/record/game_data.h"
#include "foundation/record/preference_keys.h"
#include "platform/storage/base64.h"

namespace tessory::GameData {
namespace {

// Negative, so that a time of 0 seconds remains a real result.
constexpr int kNoTime = -1;
constexpr size_t kScoreBytes = 8;

constexpr IntKey kHighestBlockMax{"highestZ"};
constexpr FlagKey kReachedGoal{"unlock_z_first_time"};
constexpr IntKey kOldHighScore{"bestscore"};
constexpr IntKey kOldHighestNumber{"highestnumber", Constant::START_FROM_LEVEL1};
constexpr IntKey kOldHighestBlockMax{"OldHighestBlockMax"};
constexpr std::string_view kOldProgress = "gameprogress";

// The suffix equals the enum's number: 0 for Endless, 1 for Classic.
std::string_view ScoreKey(Mode mode) {
  return mode == Mode::Endless ? "bestscore_0" : "bestscore_1";
}

IntKey HighestNumberKey(Mode mode) {
  return {mode == Mode::Endless ? "highestnumber_0" : "highestnumber_1",
          Constant::START_FROM_LEVEL1};
}

// Eight little-endian bytes, as Base64.
std::string EncodeScore(int64_t score) {
  std::string bytes(kScoreBytes, 0);
  // Shifting fixes the byte order whatever the machine's own is. A score of 258 becomes the bytes
  // 2 and 1, then six zeros.
  for (size_t i = 0; i < kScoreBytes; ++i) bytes[i] = static_cast<char>(score >> (8 * i));
  return platform::EncodeBase64(bytes);
}

int64_t DecodeScore(std::string_view text) {
  const auto bytes = platform::DecodeBase64(text);
  // Text that cannot be decoded or is too short counts as a score of 0, so the next positive score
  // replaces it. Bytes beyond the eighth are ignored.
  if (!bytes || bytes->size() < kScoreBytes) return 0;
  uint64_t score = 0;
  for (size_t i = 0; i < kScoreBytes; ++i) {
    // The step through uint8_t matters where char is signed: a byte of 200 would otherwise widen
    // as -56 and set all the higher bits.
    score |= uint64_t{static_cast<uint8_t>((*bytes)[i])} << (8 * i);
  }
  return static_cast<int64_t>(score);
}

}  // namespace

int64_t GetHighScoreByMode(Mode mode) { return DecodeScore(Prefs().GetString(ScoreKey(mode))); }

bool SetHighScoreByMode(int64_t value, Mode mode) {
  // An equal score is not a new best. Without a readable score the best is 0, so a score of 0 is
  // not written.
  if (value <= GetHighScoreByMode(mode)) return false;
  Prefs().SetString(ScoreKey(mode), EncodeScore(value));
  return true;
}

int64_t GetHighScore() { return GetHighScoreByMode(GetCurrentMode()); }
bool SetHighScore(int64_t value) { return SetHighScoreByMode(value, GetCurrentMode()); }
// Asks only whether the key exists, not whether its text can be decoded.
bool HasHighScore() { return Prefs().HasKey(ScoreKey(GetCurrentMode())); }
bool AnyHighScore() {
  return Prefs().HasKey(ScoreKey(Mode::Classic)) || Prefs().HasKey(ScoreKey(Mode::Endless));
}

int GetHighestNumberByMode(Mode mode) {
  const IntKey key = HighestNumberKey(mode);
  // Limits the value on reading: anything below START_FROM_LEVEL1 or above the top is brought to
  // the nearer end, and the stored number is left alone.
  return std::clamp(key.Get(), key.fallback, Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS);
}
// Writes without comparing, so it can lower the record; SetHighestNumber is the one that guards
// it.
void SetHighestNumberByMode(int value, Mode mode) { HighestNumberKey(mode).Set(value); }
int GetHighestNumber() { return GetHighestNumberByMode(GetCurrentMode()); }

bool SetHighestNumber(int value) {
  if (value <= GetHighestNumber()) return false;
  // The hook runs before the write, so a handler that calls GetHighestNumber still gets the
  // previous record.
  Hooks().highestNumberRaised(value);
  SetHighestNumberByMode(value, GetCurrentMode());
  return true;
}

int GetHighestBlockMax() { return kHighestBlockMax.Get(); }
bool SetHighestBlockMax(int count) { return kHighestBlockMax.Raise(count); }

int GetBestTimeToGetBlockMax(int startIndex) { return Prefs().GetInt(GetKey(startIndex), kNoTime); }

bool SetBestTimeToGetBlockMax(int seconds, int startIndex) {
  const int best = GetBestTimeToGetBlockMax(startIndex);
  // With a best of 120, a time of 120 is refused and 119 is kept. With none stored, best is -1 and
  // any time from 0 up is accepted.
  if (seconds < 0 || (best >= 0 && seconds >= best)) return false;
  Prefs().SetInt(GetKey(startIndex), seconds);
  return true;
}

// The current mode is part of the key, so best times are separate for each mode. In Classic, index
// 0 gives "bestTimeToGetZ_1__E"; the double underscore is in the stored keys and has to stay.
std::string GetKey(int startIndex) {
  return fmt::format("bestTimeToGetZ_{}_{}", static_cast<int>(GetCurrentMode()),
                     GetPostfix(startIndex));
}

std::string_view GetPostfix(int startIndex) {
  switch (startIndex) {
    case 0: return "_E";
    case 1: return "_J";
    case 2: return "_O";
    // Any other index, -1 included, shares one key without a letter.
    default: return "";
  }
}

void SetReachedZFirstTime() {
  // The early return makes the event go out once per record rather than each time the goal is
  // reached.
  if (IsReachedZFirstTime()) return;
  Hooks().trackEvent(kReachedGoal.name);
  kReachedGoal.Set();
}
bool IsReachedZFirstTime() { return kReachedGoal.IsSet(); }

int GetOldHighScore() { return kOldHighScore.Get(); }
void SetOldHighScore(int value) { kOldHighScore.Raise(value); }
bool HasOldHighScore() { return kOldHighScore.Exists(); }
void DeleteOldHighScore() { kOldHighScore.Delete(); }
int GetOldHighestNumber() { return kOldHighestNumber.Get(); }
bool HasOldHighestNumber() { return kOldHighestNumber.Exists(); }
void DeleteOldHighgestNumber() { kOldHighestNumber.Delete(); }
int GetOldHighestBlockMax() { return kOldHighestBlockMax.Get(); }
bool HasOldHighestBlockMax() { return kOldHighestBlockMax.Exists(); }
void DeleteOldHighestBlockMax() { kOldHighestBlockMax.Delete(); }

// The older form has no mode in it: index 0 gives "bestTimeToGetZ_E".
std::string GetOldKeyBestTime(int startIndex) {
  return fmt::format("bestTimeToGetZ{}", GetPostfix(startIndex));
}
int GetOldBestTimeToGetBlockMax(int startIndex) {
  return Prefs().GetInt(GetOldKeyBestTime(startIndex), kNoTime);
}
bool HasOldKeyBestTime(int startIndex) { return Prefs().HasKey(GetOldKeyBestTime(startIndex)); }
void DeleteOldKeyBestTime(int startIndex) { Prefs().DeleteKey(GetOldKeyBestTime(startIndex)); }
std::string GetOldGameData() { return Prefs().GetString(kOldProgress); }
void DeleteOldGameData() { Prefs().DeleteKey(kOldProgress); }

void ConvertIntScoreToLongScore() {
  for (const Mode mode : {Mode::Classic, Mode::Endless}) {
    // A negative score is one that overflowed. The text replaces the integer in one write.
    const auto score = static_cast<uint32_t>(Prefs().GetInt(ScoreKey(mode)));
    // The unsigned value widens without a sign, so a stored -1 becomes 4294967295 and -2147483648
    // becomes 2147483648. Zero is passed over, as there is no score to carry across.
    if (score != 0) SetHighScoreByMode(score, mode);
  }
}

}  // namespace tessory::GameData
