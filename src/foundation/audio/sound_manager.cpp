/*
 * Plays effects through a pool of sources for each sound. Awake loads the clips and builds the
 * pools, and PlayEffect takes a source from a pool by name; while muted, or for an unknown name,
 * it plays nothing.
 */
#include "foundation/audio/sound_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/record/preference_keys.h"

namespace tessory {

void AudioSource::Play(float volume, float delay) {
  if (delay != 0) {
    // Play calls itself without a delay when the time comes. Until then delayed_ keeps IsPlaying
    // true, so the pool counts the source as active.
    delayed_ = CallAfter(delay, [this, volume] { Play(volume); });
    return;
  }
  stream_ = Device().audio.Play(clip_);
  Device().audio.SetVolume(stream_, volume);
}

bool AudioSource::IsPlaying() const {
  return delayed_.IsRunning() || Device().audio.IsPlaying(stream_);
}

void SoundManager::Awake() {
  for (const std::string_view file : files_) {
    const std::string name(file.substr(0, file.rfind('.')));
    const platform::SoundId clip = AudioManager::LoadAudio("Musics/" + std::string(file));
    allMusic_.try_emplace(name,
                          Template(name, [clip](Node& node) { node.Add<AudioSource>(clip); }));
  }
}

void SoundManager::PlayEffect(std::string_view sound, float delay, float volume) {
  const auto pool = I().allMusic_.find(sound);
  if (!GetIsMute() && pool != I().allMusic_.end()) pool->second.Spawn().Play(volume, delay);
}

bool SoundManager::GetIsMute() { return FlagKey{I().customKey_}.IsSet(); }
void SoundManager::SetIsMute(bool mute) { FlagKey{I().customKey_}.Set(mute); }

Routine SoundManager::TestPlayAudio(std::string sound, float delay) {
  // The first play comes before the first wait.
  for (;; co_await Seconds(delay)) PlayEffect(sound);
}

}  // namespace tessory
