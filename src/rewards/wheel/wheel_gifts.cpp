/*
 * Turns a count of wheel stops into a gift step and a bar fill, and keeps the count and the
 * collected flags in stored preferences. GetHighlightIndex finds the step and GetProgress builds
 * on it. CountSpin raises two counters, of which Collect resets just the first.
 */
#include "rewards/wheel/wheel_gifts.h"

#include <algorithm>
#include <string>

#include "engine/math/math.h"
#include "foundation/record/preference_keys.h"
#include "foundation/record/save_load_item_data.h"

namespace tessory::WheelGifts {
namespace {

constexpr IntKey KEY_STOP_NUMBERS{"STOP_NUMBERS"};
constexpr IntKey kLifetimeStops{"STOP_NUMBERS_LIFETIME"};
constexpr std::array<FlagKey, kCount> kCollected{
    {{"gift_0_collected"}, {"gift_1_collected"}, {"gift_2_collected"}}};

}  // namespace

size_t GetHighlightIndex(int count) {
  size_t reached = 0;
  while (reached < kCount && count >= stopTimes[reached + 1]) ++reached;
  return reached;
}

float GetProgress(int count) {
  const size_t reached = GetHighlightIndex(count);
  if (reached == kCount) return 1;
  // With 15 stops one gift is reached, so part is (15 - 10) / (20 - 10) = 0.5 and the fill lies
  // halfway from 0.308 to 0.428, at 0.368.
  const float part = static_cast<float>(count - stopTimes[reached]) /
                     static_cast<float>(stopTimes[reached + 1] - stopTimes[reached]);
  return Lerp(listProggress[2 * reached], listProggress[2 * reached + 1], Clamp01(part));
}

int GetStopCount() { return KEY_STOP_NUMBERS.Get(); }

int CountSpin() {
  SaveLoadItemData::AddItemQuantity(KEY_STOP_NUMBERS.name, 1);
  return kLifetimeStops.Increase();
}

bool IsGiftCollected(size_t index) { return kCollected[index].IsSet(); }

bool Collect(size_t index) {
  // Set first, so that the check below counts this gift too. The index must be below kCount.
  kCollected[index].Set();
  if (!std::ranges::all_of(kCollected, &FlagKey::IsSet)) return false;
  KEY_STOP_NUMBERS.Set(0);
  DeleteGiftsCollected();
  return true;
}

void DeleteGiftsCollected() {
  for (const FlagKey& flag : kCollected) flag.Set(false);
}

}  // namespace tessory::WheelGifts
