/*
 * Turns a recipe into finished samples. Every note is voiced and added into the channels at its
 * start time, then each channel gets its room, loses its rumble and is wrapped into a loop or
 * trimmed. The room comes before the wrapping and trimming because it lengthens the samples, and
 * levelling comes last so that it measures what will be heard.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "room.h"
#include "voice.h"

namespace tessory::sound {
namespace {

constexpr double kLoudnessDb = -17;
constexpr double kPeakCeilingDb = -3;  // room for the codec's overshoot and for overlaps
constexpr double kInaudibleDb = -46;   // from the peak
constexpr double kRumbleHertz = 35;
constexpr std::size_t kLoudnessFrames = ToFrames(0.1);
constexpr std::size_t kFadeFrames = ToFrames(0.03);

// Every 20 dB is a factor of ten: -3 dB gives about 0.71 and -46 dB about 0.005.
double ToGain(double decibels) { return std::pow(10, decibels / 20); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The RMS of the loudest stretch, about as long as the ear takes to judge a level.
double Loudness(const Samples& samples) {
  // A running sum of squares over the last 4410 frames: each step adds the newest and takes off
  // the one that leaves. A sound shorter than that is still divided by the full window, so it
  // counts as quieter.
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double leaving = i < kLoudnessFrames ? 0 : samples[i - kLoudnessFrames];
    energy += static_cast<double>(samples[i]) * samples[i] - leaving * leaving;
    most = std::max(most, energy);
  }
  return std::sqrt(most / kLoudnessFrames);
}

void AddAt(Samples& mix, std::size_t offset, const Samples& voice, double gain) {
  // The mix grows as needed and never shrinks, so notes may come in any order.
  mix.resize(std::max(mix.size(), offset + voice.size()));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    mix[offset + i] += static_cast<float>(gain) * voice[i];
  }
}

Channels PlayTracks(const Recipe& recipe) {
  Channels channels(recipe.loop ? 2 : 1);
  unsigned seed = 0;
  for (const Track& track : recipe.tracks) {
    for (const Note& note : track.notes) {
      // Each note has its own seed, counted in recipe order, and both channels share the one
      // voice.
      const Samples voice = PlayNote(track.instrument, note, ++seed);
      for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        const double side = channel == 0 ? -track.pan : track.pan;
        // In a loop the squares of the two gains add up to 2 at any pan: the middle gives 1 and 1,
        // hard right 0 and about 1.41.
        AddAt(channels[channel], ToFrames(note.start), voice, std::sqrt(1 + side));
      }
    }
  }
  return channels;
}

void RemoveRumble(Samples& samples) {
  // A slow follower, moving about 0.005 of the way at each sample, tracks the lowest frequencies,
  // which are then subtracted.
  constexpr double kFollow = 2 * std::numbers::pi * kRumbleHertz / kSampleRate;
  double rumble = 0;
  for (float& sample : samples) {
    rumble += kFollow * (sample - rumble);
    sample -= static_cast<float>(rumble);
  }
}

// What rings past the end is heard over the start, as it would be on a second time through.
void WrapTail(Samples& samples, const Recipe& recipe) {
  // The longest track sets the loop's length. A tail longer than the loop wraps round several
  // times, and one that falls short of the closing rests is filled up with silence.
  const double end = std::ranges::max(recipe.tracks, {}, &Track::end).end;
  const std::size_t length = ToFrames(end);
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimTail(Samples& samples) {
  const double floor = Peak(samples) * ToGain(kInaudibleDb);
  while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
  // The fade runs backwards from the last sample, which becomes exactly zero.
  const std::size_t fade = std::min(kFadeFrames, samples.size());
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void Level(Channels& channels, const Recipe& recipe) {
  double gain = INFINITY;
  for (const Samples& samples : channels) {
    // One gain serves all channels, which keeps the stereo balance, and the strictest limit wins.
    // At level 0, a loudness of 0.1 would allow 1.41, but a peak of 0.9 allows only 0.79. Silence
    // divides by zero and leaves the gain infinite.
    gain = std::min({gain, ToGain(kLoudnessDb + recipe.level) / Loudness(samples),
                     ToGain(kPeakCeilingDb) / Peak(samples)});
  }
  if (!std::isfinite(gain)) throw std::runtime_error(recipe.fileName + ": comes out silent");
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
  }
}

}  // namespace

Channels Mix(const Recipe& recipe) {
  Channels channels = PlayTracks(recipe);
  for (std::size_t channel = 0; channel < channels.size(); ++channel) {
    Samples& samples = channels[channel];
    AddRoom(samples, recipe.room, recipe.tail, channel);
    RemoveRumble(samples);
    if (recipe.loop) {
      WrapTail(samples, recipe);
    } else {
      TrimTail(samples);
    }
  }
  Level(channels, recipe);
  return channels;
}

}  // namespace tessory::sound
