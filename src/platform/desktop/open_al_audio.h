#pragma once

#include <memory>

#include "platform/audio.h"

namespace tessory::platform {

// Sound through OpenAL. Effects are decoded and the music is streamed on a thread of its own.
// Without a sound card everything works, in silence.
class OpenAlAudio final : public Audio {
 public:
  OpenAlAudio();
  ~OpenAlAudio() override;

  void CreatePool(int maxStreams) override;
  SoundId Load(std::string_view path) override;
  StreamId Play(SoundId sound, int priority = 1) override;
  void SetVolume(StreamId stream, float volume) override;
  void SetRate(StreamId stream, float rate) override;
  void Stop(StreamId stream) override;
  bool IsPlaying(StreamId stream) const override;

  void LoadMusic(std::string_view path) override;
  void PlayMusic() override;
  void PauseMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override;
  void SetSuspended(bool suspended) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessory::platform
