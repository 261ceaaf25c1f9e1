#pragma once

#include <string_view>

namespace tessory::platform {

// Both are positive; 0 stands for none and is harmless to pass.
using SoundId = int;
using StreamId = int;

// A pool of short effects, and one looping piece of music. Paths are relative to the assets.
class Audio {
 public:
  virtual ~Audio() = default;

  // Forgets all sounds. A play beyond `maxStreams` takes the place of the oldest.
  virtual void CreatePool(int maxStreams) = 0;
  virtual SoundId Load(std::string_view path) = 0;  // "Musics/button.mp3"
  // Once, at volume 1 and rate 1.
  virtual StreamId Play(SoundId sound, int priority = 1) = 0;
  virtual void SetVolume(StreamId stream, float volume) = 0;
  virtual void SetRate(StreamId stream, float rate) = 0;
  virtual void Stop(StreamId stream) = 0;
  virtual bool IsPlaying(StreamId stream) const = 0;

  virtual void LoadMusic(std::string_view path) = 0;  // "Musics/music.ogg"
  // Goes on from where it was paused.
  virtual void PlayMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual float MusicVolume() const = 0;

  // For the time in the background: silences everything without changing what counts as playing.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace tessory::platform
