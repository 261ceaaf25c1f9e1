#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace tessory::platform {

// A mono or stereo sound file, read as interleaved 16-bit samples.
class SoundFile {
 public:
  // Null, and reported, when the file is missing or is no such sound.
  static std::unique_ptr<SoundFile> Open(const std::string& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  std::vector<int16_t> ReadAll();
  // Fills `samples`, going round to the start without a gap. Returns how many it could read.
  size_t ReadLooping(std::span<int16_t> samples);

 private:
  SoundFile(sf_private_tag* file, int channels, int sampleRate)
      : file_(file), channels_(channels), sampleRate_(sampleRate) {}
  size_t Read(std::span<int16_t> samples);

  sf_private_tag* file_;
  int channels_;
  int sampleRate_;
};

}  // namespace tessory::platform
