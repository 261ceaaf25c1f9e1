#pragma once

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tessory::platform {

class SoundFile;

// Loops a file through one OpenAL source, decoding ahead on its own thread, which sleeps while the
// music is paused. Needs a current context.
class MusicStream {
 public:
  explicit MusicStream(std::string path);
  ~MusicStream();

  void SetPlaying(bool playing);
  void SetVolume(float volume);

 private:
  void Run(const std::stop_token& stop, const std::string& path);
  bool Refill(SoundFile& file);
  bool Enqueue(SoundFile& file, unsigned buffer);

  unsigned source_;
  std::array<unsigned, 4> buffers_{};
  std::mutex mutex_;  // Guards `playing_`, and starting and pausing the source.
  std::condition_variable_any changed_;
  bool playing_ = false;
  std::jthread thread_;
};

}  // namespace tessory::platform
