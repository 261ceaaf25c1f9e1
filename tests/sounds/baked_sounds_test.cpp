/*
 * Decodes the built sound files and measures them as plain sample arrays: peak, loudness, mean and
 * pitch. Decode splits a file into channels, the small functions turn samples into decibels or a
 * semitone, and the tests hold the results to limits. Levels are relative to full scale, where an
 * amplitude of 1 is 0 dB.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.hh>

namespace tessory {
namespace {

using Samples = std::span<const float>;

constexpr int kRate = 44100;
// Integer division gives 44 samples, so 20 of these are 880 samples, just under 20 ms.
constexpr std::size_t kMillisecond = kRate / 1000;
constexpr char kFolder[] = TESSORY_BUILD_DIR "/assets/Musics/";

std::vector<std::vector<float>> Decode(const std::string& name, int format, int channelCount) {
  SndfileHandle file(kFolder + name);
  EXPECT_EQ(file.format() & SF_FORMAT_SUBMASK, format) << name;
  EXPECT_EQ(file.samplerate(), kRate) << name;
  EXPECT_EQ(file.channels(), channelCount) << name;
  std::vector<float> mixed(file.frames() * file.channels());
  // Cuts the buffer to what was really decoded, in case the header promises more.
  mixed.resize(file.read(mixed.data(), std::ssize(mixed)));
  std::vector<std::vector<float>> channels(channelCount);
  // Frames are interleaved: in stereo, samples 0, 2, 4 go to channel 0 and 1, 3, 5 to channel 1.
  for (std::size_t i = 0; i < mixed.size(); ++i) channels[i % channelCount].push_back(mixed[i]);
  return channels;
}

std::vector<float> Effect(const std::string& name) {
  return Decode(name, SF_FORMAT_MPEG_LAYER_III, 1).front();
}

// Half the amplitude is about -6 dB, and silence gives minus infinity, which still compares
// correctly.
double Decibels(double gain) { return 20 * std::log10(gain); }

double PeakDb(Samples samples) {
  // Needs at least one sample, as minmax has no result for an empty range.
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return Decibels(std::max(-lowest, highest));
}

double RmsDb(Samples samples, std::size_t frames) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return Decibels(std::sqrt(energy / frames));
}

// The level of the loudest tenth of a second.
double LoudnessDb(Samples samples) {
  constexpr std::size_t kWindow = kRate / 10;
  double loudest = -INFINITY;
  // Windows overlap by three quarters, so a short burst is not split between two of them and
  // underrated.
  for (std::size_t i = 0; i < samples.size(); i += kWindow / 4) {
    const Samples window = samples.subspan(i, std::min(kWindow, samples.size() - i));
    // Dividing by the full window counts a short tail as if padded with silence, so a few loud
    // last samples cannot pass for a loud tenth of a second.
    loudest = std::max(loudest, RmsDb(window, kWindow));
  }
  return loudest;
}

double Offset(Samples samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

// The MIDI number of the semitone with the most energy.
int StrongestPitch(Samples samples) {
  constexpr int kLowest = 48, kHighest = 96;
  std::vector<double> strengths;
  for (int pitch = kLowest; pitch <= kHighest; ++pitch) {
    // The angle per sample of this semitone: 69 is 440 Hz, and 12 more doubles it, so 81 is 880
    // Hz.
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / kRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // Samples that swing at this frequency add up in one direction while others cancel out. The
      // magnitude taken below ignores the phase.
      sum += std::polar(1.0, turn * i) * static_cast<double>(samples[i]);
    }
    strengths.push_back(std::abs(sum));
  }
  return kLowest + static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

TEST(BakedSounds, EffectsAreShortLevelPromptAndFreeOfClicks) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
    // The music lies in the same folder as an .ogg and has its own test.
    if (entry.path().extension() != ".mp3") continue;
    ++count;
    SCOPED_TRACE(entry.path().filename());
    const std::vector<float> effect = Effect(entry.path().filename());
    const Samples samples = effect;
    // Must come before the slices below: first and last are undefined beyond the span's length.
    ASSERT_GT(samples.size(), 20 * kMillisecond);
    EXPECT_LT(samples.size(), 3u * kRate);
    EXPECT_LT(PeakDb(samples), -2);
    EXPECT_NEAR(LoudnessDb(samples), -20, 6);
    EXPECT_NEAR(Offset(samples), 0, 0.001);
    // -40 dB is an amplitude of 0.01; the -60 dB at the end is 0.001.
    EXPECT_LT(PeakDb(samples.first(1)), -40) << "starts with a click";
    EXPECT_LT(PeakDb(samples.last(kMillisecond)), -60) << "ends with a click";
    EXPECT_GT(PeakDb(samples.first(15 * kMillisecond)), -50) << "starts late";
  }
  // Without this, an empty folder would pass.
  EXPECT_GE(count, 62);
}

TEST(BakedSounds, MergesRiseInPitchAtOneLevel) {
  const auto first = Effect("Merge_Sound1.mp3");
  const auto second = Effect("Merge_Sound2.mp3");
  const auto third = Effect("Merge_Sound3.mp3");
  EXPECT_LT(StrongestPitch(first), StrongestPitch(second));
  EXPECT_LT(StrongestPitch(second), StrongestPitch(third));
  EXPECT_NEAR(LoudnessDb(first), LoudnessDb(third), 1);
}

TEST(BakedSounds, MusicIsALongQuietLoopWithoutASeam) {
  for (const std::vector<float>& channel : Decode("music.ogg", SF_FORMAT_VORBIS, 2)) {
    const Samples samples = channel;
    ASSERT_GE(samples.size(), 60u * kRate);
    EXPECT_LT(PeakDb(samples), -6);
    EXPECT_NEAR(RmsDb(samples, samples.size()), -27, 4);
    EXPECT_NEAR(Offset(samples), 0, 0.001);

    const Samples ending = samples.last(20 * kMillisecond);
    EXPECT_GT(RmsDb(ending, ending.size()), -45) << "falls silent before it repeats";
    float steepest = 0;
    // The steepest step between neighbours near the end sets the scale for the seam: if it is
    // 0.01, the jump from the last sample back to the first must stay under 0.02.
    for (std::size_t i = 1; i < ending.size(); ++i) {
      steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    }
    EXPECT_LT(std::abs(samples.front() - samples.back()), 2 * steepest) << "jumps at the seam";
  }
}

}  // namespace
}  // namespace tessory
