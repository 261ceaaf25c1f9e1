/*
 * Adds reverberation by running the dry sound through parallel echo lines, summing them, and
 * smearing the sum through a chain of diffusers.
 */
#include "room.h"

#include <cmath>

namespace tessory::sound {
namespace {

// Prime lengths, so that the echoes never line up into a pitch.
constexpr std::size_t kEchoFrames[] = {887, 1021, 1153, 1297, 1433, 1583, 1747, 1901};
constexpr std::size_t kDiffuserFrames[] = {113, 241, 379, 547};
constexpr std::size_t kChannelSpreadFrames = 30;
constexpr float kTrebleLoss = 0.45f;
constexpr float kDiffusion = 0.6f;
constexpr float kEchoGain = 0.3f;

void AddEchoes(const Samples& dry, std::size_t delay, double tail, Samples& wet) {
  // Each pass round the line must lose its part of the 60 dB, a factor of 0.001 in all. With 887
  // frames and a tail of 0.5 s there are about 25 passes, each keeping 0.757.
  const auto feedback = static_cast<float>(std::pow(0.001, delay / (tail * kSampleRate)));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    dulled += (1 - kTrebleLoss) * (slot - dulled);
    wet[i] += dulled * kEchoGain;
    slot = dry[i] + dulled * feedback;
  }
}

// An all-pass filter: it spreads each echo out in time but leaves the balance of frequencies
// alone.
void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float& slot = line[i % delay];
    const float fed = samples[i] + kDiffusion * slot;
    samples[i] = slot - kDiffusion * fed;
    slot = fed;
  }
}

}  // namespace

void AddRoom(Samples& samples, double share, double tail, std::size_t channel) {
  samples.resize(samples.size() + ToFrames(tail));
  // The second channel's lines are 30 frames longer, 917 for 887.
  const std::size_t spread = channel * kChannelSpreadFrames;
  Samples wet(samples.size());
  for (const std::size_t delay : kEchoFrames) AddEchoes(samples, delay + spread, tail, wet);
  for (const std::size_t delay : kDiffuserFrames) Diffuse(wet, delay + spread);
  for (std::size_t i = 0; i < wet.size(); ++i) samples[i] += static_cast<float>(share) * wet[i];
}

}  // namespace tessory::sound
