#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "platform/audio.h"

namespace tessory {

// Plays the game's short sounds by name. Without one in the scene, nothing plays.
class AudioManager final : public SceneSingleton<AudioManager> {
 public:
  // Takes file names; a sound's name is its file's without ".mp3".
  static void Init(std::span<const std::string_view> sounds);
  static platform::SoundId LoadAudio(std::string_view path);

  // The delay is in game time, and the speed is the playback rate.
  static void PlayEffect(std::string_view sound, float delay = 0, float volume = 1,
                         float speed = 1);
  // Stops the latest play of that sound.
  static void RemoveEffect(std::string_view sound);

  static bool GetIsMute();
  static void SetIsMute(bool mute);

 private:
  struct Sound {
    platform::SoundId id = 0;
    platform::StreamId latestPlay = 0;
  };

  static void Play(Sound& sound, float volume, float speed);
  static Sound* FindSound(std::string_view name);

  std::map<std::string, Sound, std::less<>> allMusic_;
};

// The pop of a confetti cannon, a little different each time.
namespace SoundParticle {
void PlaySound();
}

}  // namespace tessory
