#pragma once

#include <cstddef>
#include <vector>

namespace tessory::sound {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// One channel for an effect, left and right for music; all of one length.
using Channels = std::vector<Samples>;

constexpr std::size_t ToFrames(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace tessory::sound
