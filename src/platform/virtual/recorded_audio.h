#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace tessory::platform {

// Makes no sound, and remembers what it was asked to play.
class RecordedAudio final : public Audio {
 public:
  struct Stream {
    std::string name;  // "button" for "Musics/button.mp3".
    float volume = 1;
    float rate = 1;
    bool stopped = false;
  };

  // Every play so far, oldest first.
  const std::vector<Stream>& Streams() const { return streams_; }
  // The names played since the last call.
  std::vector<std::string> TakePlayed();

  void Forget();

  void CreatePool(int maxStreams) override;
  SoundId Load(std::string_view path) override;
  StreamId Play(SoundId sound, int priority = 1) override;
  void SetVolume(StreamId stream, float volume) override;
  void SetRate(StreamId stream, float rate) override;
  void Stop(StreamId stream) override;
  // A recorded effect takes no time.
  bool IsPlaying(StreamId) const override { return false; }

  void LoadMusic(std::string_view) override { musicPlaying_ = false; }
  void PlayMusic() override { musicPlaying_ = true; }
  void PauseMusic() override { musicPlaying_ = false; }
  bool IsMusicPlaying() const override { return musicPlaying_; }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  float MusicVolume() const override { return musicVolume_; }
  void SetSuspended(bool) override {}

 private:
  Stream* Find(StreamId stream);

  std::vector<std::string> names_;
  std::vector<Stream> streams_;
  size_t taken_ = 0;
  bool musicPlaying_ = false;
  float musicVolume_ = 1;
};

}  // namespace tessory::platform
