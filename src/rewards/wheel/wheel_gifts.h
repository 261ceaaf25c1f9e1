#pragma once

#include <array>
#include <cstddef>

// The three gifts that open as spins are counted, and their stored state.
namespace tessory::WheelGifts {

inline constexpr size_t kCount = 3;
inline constexpr std::array stopTimes{0, 10, 20, 50};
inline constexpr std::array GIFT_REWARDS{10, 20, 100};
// The bar runs between these in pairs. The markers stand in the gaps, and after the last.
inline constexpr std::array listProggress{0.f, 0.195f, 0.308f, 0.428f, 0.54f, 0.911f};

// How many gifts that many spins have reached.
size_t GetHighlightIndex(int count);
float GetProgress(int count);

int GetStopCount();
// Counts a spin towards the gifts, and returns how many were ever made.
int CountSpin();

bool IsGiftCollected(size_t index);
// Taking the last of the three starts the count again, and answers true.
bool Collect(size_t index);
void DeleteGiftsCollected();

}  // namespace tessory::WheelGifts
