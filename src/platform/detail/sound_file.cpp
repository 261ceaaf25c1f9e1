/*
 * Decodes mono or stereo files to 16-bit samples through libsndfile. ReadAll and ReadLooping both
 * draw on Read, which moves the file position on by at most one block and gives 0 at the end.
 * Counts are of single samples, not of stereo pairs.
 */
#include "platform/detail/sound_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <sndfile.h>

#include "platform/log.h"

namespace tessory::platform {
namespace {

// Even, because libsndfile wants whole frames and a stereo frame is two samples.
constexpr size_t kBlockSamples = 4096;

// Lossy codecs overshoot full scale, which the library's own conversion would wrap into a click.
int16_t ToSample(float level) {
  // A level of 1.2 is cut to 1 and gives 32767; -1 gives -32767.
  return static_cast<int16_t>(std::lrint(std::clamp(level, -1.0f, 1.0f) * INT16_MAX));
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  // Owned before the checks, so that a file with too many channels is closed on the way out.
  std::unique_ptr<SoundFile> sound(new SoundFile(file, info.channels, info.samplerate));
  if (file && info.channels <= 2) return sound;
  Log::Report("Cannot read the sound {}", path);
  return nullptr;
}

SoundFile::~SoundFile() {
  if (file_) sf_close(file_);
}

std::vector<int16_t> SoundFile::ReadAll() {
  std::vector<int16_t> samples;
  std::array<int16_t, kBlockSamples> block;
  while (const size_t count = Read(block)) {
    samples.insert(samples.end(), block.begin(), block.begin() + count);
  }
  return samples;
}

size_t SoundFile::ReadLooping(std::span<int16_t> samples) {
  size_t filled = 0;
  while (filled < samples.size()) {
    size_t count = Read(samples.subspan(filled));
    // Nothing read means the end, so rewind and try once more. A second 0 ends the loop, or a file
    // without samples would spin forever.
    if (count == 0 && sf_seek(file_, 0, SEEK_SET) == 0) count = Read(samples.subspan(filled));
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

size_t SoundFile::Read(std::span<int16_t> samples) {
  std::array<float, kBlockSamples> levels;
  const auto wanted = static_cast<sf_count_t>(std::min(samples.size(), levels.size()));
  // A negative count would turn into a huge size_t, so it becomes 0, which callers take as the
  // end.
  const sf_count_t count = std::max<sf_count_t>(0, sf_read_float(file_, levels.data(), wanted));
  std::transform(levels.begin(), levels.begin() + count, samples.begin(), ToSample);
  return static_cast<size_t>(count);
}

}  // namespace tessory::platform
