/*
 * Maps names to loaded sounds and plays them on the device. Init fills the table and must run
 * before the first play; PlayEffect checks the mute switch, finds the sound, and plays it now or
 * after a delay.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/math/random.h"
#include "foundation/record/preference_keys.h"
#include "platform/log.h"

namespace tessory {
namespace {

// SoundManager's default key has the same name, so both players then share one switch.
constexpr FlagKey PREFS_KEY{"mute"};
constexpr int kStreams = 9;

}  // namespace

void AudioManager::Init(std::span<const std::string_view> sounds) {
  Log::Info("AudioManager Initialized!");
  Device().audio.CreatePool(kStreams);
  auto& allMusic = I().allMusic_;
  allMusic.clear();
  for (const std::string_view file : sounds) {
    const std::string name(file.substr(0, file.rfind(".mp3")));
    // A file listed twice, as Merge_Sound3.mp3 is in Constant::SOUNDS, is loaded once.
    if (!allMusic.contains(name)) allMusic[name] = {LoadAudio(fmt::format("Musics/{}", file))};
  }
}

platform::SoundId AudioManager::LoadAudio(std::string_view path) {
  return Device().audio.Load(path);
}

void AudioManager::PlayEffect(std::string_view name, float delay, float volume, float speed) {
  Sound* sound = GetIsMute() ? nullptr : FindSound(name);
  if (!sound) return;
  if (delay == 0) return Play(*sound, volume, speed);
  // The name is copied and looked up again when due, since the caller's view may be gone and Init
  // may have cleared the table by then.
  I().CallAfter(delay, [name = std::string(name), volume, speed] {
    if (Sound* due = FindSound(name)) Play(*due, volume, speed);
  });
}

void AudioManager::RemoveEffect(std::string_view name) {
  if (const Sound* sound = FindSound(name)) Device().audio.Stop(sound->latestPlay);
}

bool AudioManager::GetIsMute() { return PREFS_KEY.IsSet(); }
void AudioManager::SetIsMute(bool mute) { PREFS_KEY.Set(mute); }

void AudioManager::Play(Sound& sound, float volume, float speed) {
  platform::Audio& audio = Device().audio;
  // Volume and rate are set per stream, and the stream has an id only once it plays.
  sound.latestPlay = audio.Play(sound.id);
  audio.SetVolume(sound.latestPlay, volume);
  audio.SetRate(sound.latestPlay, speed);
}

AudioManager::Sound* AudioManager::FindSound(std::string_view name) {
  AudioManager* manager = Find();
  if (!manager) return nullptr;
  const auto found = manager->allMusic_.find(name);
  if (found != manager->allMusic_.end()) return &found->second;
  Log::Warn("There is no sound named {}", name);
  return nullptr;
}

void SoundParticle::PlaySound() {
  AudioManager::PlayEffect("ConfettiCannons", 0, EffectRng().Range(0.6f, 0.9f));
}

}  // namespace tessory
