#pragma once

#include <map>
#include <span>
#include <string>

#include "foundation/core/polling_pool.h"
#include "foundation/core/singleton.h"
#include "platform/audio.h"

namespace tessory {

// A scene object that plays one clip.
class AudioSource final : public Component {
 public:
  explicit AudioSource(platform::SoundId clip) : clip_(clip) {}

  void Play(float volume, float delay = 0);
  // Also while it waits out its delay.
  bool IsPlaying() const;

 private:
  platform::SoundId clip_;
  platform::StreamId stream_ = 0;
  RoutineHandle delayed_;
};

class SoundPool final : public PollingPool<AudioSource> {
 public:
  using PollingPool::PollingPool;

 private:
  bool IsActive(const AudioSource& item) const override { return item.IsPlaying(); }
};
using AudioPooling = SoundPool;

// A second player of effects, over pooled sources, for auditioning. The game uses AudioManager.
class SoundManager final : public SceneSingleton<SoundManager> {
 public:
  explicit SoundManager(std::span<const std::string_view> files, std::string customKey = "mute")
      : files_(files), customKey_(std::move(customKey)) {}

  static void PlayEffect(std::string_view sound, float delay = 0, float volume = 1);
  static bool GetIsMute();
  static void SetIsMute(bool mute);
  // Plays the sound for ever, that many seconds apart.
  static Routine TestPlayAudio(std::string sound, float delay);

  void Awake() override;

 private:
  std::span<const std::string_view> files_;
  std::string customKey_;
  std::map<std::string, SoundPool, std::less<>> allMusic_;
};

}  // namespace tessory
