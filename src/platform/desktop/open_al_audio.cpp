/*
 * Plays pooled effects and one piece of music through OpenAL, and keeps answering when there is no
 * sound device. The constructor opens the device and context; CreatePool and LoadMusic then fill
 * `effects` and `music`, but only if a context exists. The music's volume, wish to play and
 * suspension are stored in State, and UpdateMusic applies them together, so a setter works the
 * same with or without music.
 */
#include "platform/desktop/open_al_audio.h"

#include <algorithm>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/detail/effect_pool.h"
#include "platform/detail/music_stream.h"
#include "platform/detail/open_al.h"
#include "platform/detail/owned.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessory::platform {
namespace {

void DestroyContext(ALCcontext* context) {
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

// Without a sound card, the sound libraries fill the terminal with their complaints.
ALCdevice* OpenDeviceQuietly() {
  // Keeps a second descriptor for the real stderr, to be put back once the device has been tried.
  // Redirection covers the whole process, so messages from other threads are lost meanwhile.
  const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  // With no copy to restore from, stderr is left alone and the complaints are accepted.
  if (terminal < 0) return alcOpenDevice(nullptr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  return device;
}

std::string Locate(std::string_view path) {
  // Absolute paths are used as they are; others are looked up among the assets.
  if (path.starts_with('/')) return std::string(path);
  std::string shipped = AssetPath(path);
  RequireFile(shipped);
  return shipped;
}

}  // namespace

// Without a sound card there is no context, and so neither `effects` nor `music`.
struct OpenAlAudio::State {
  // OpenAL never gives a source the name 0, so callers take it as "nothing to act on".
  ALuint SourceOf(StreamId stream) const { return effects ? effects->SourceOf(stream) : 0; }

  void UpdateMusic() {
    if (!music) return;
    music->SetVolume(musicVolume);
    // Suspending leaves `musicPlaying` alone, so music resumes afterwards only if it was meant to
    // play.
    music->SetPlaying(musicPlaying && !suspended);
  }

  // Members are destroyed from the last to the first, so the order matters: music and effects go
  // while the context exists, and the context goes before its device.
  Owned<ALCdevice, alcCloseDevice> device;
  Owned<ALCcontext, DestroyContext> context;
  std::optional<EffectPool> effects;
  std::optional<MusicStream> music;
  float musicVolume = 1;
  bool musicPlaying = false;
  bool suspended = false;
};

OpenAlAudio::OpenAlAudio() : state_(std::make_unique<State>()) {
  state_->device.reset(OpenDeviceQuietly());
  // Pairs of name and value, closed by a 0. Effects meant for headphones are turned off.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  if (state_->device) state_->context.reset(alcCreateContext(state_->device.get(), attributes));
  if (state_->context) {
    alcMakeContextCurrent(state_->context.get());
  } else {
    Log::Warn("There is no sound device; playing in silence");
  }
}

// Defined here, where State is complete, as unique_ptr needs that to delete it.
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::CreatePool(int maxStreams) {
  if (state_->context) state_->effects.emplace(maxStreams);
}

SoundId OpenAlAudio::Load(std::string_view path) {
  // Located before the pool is looked at, so the path is checked even on a machine without sound.
  std::string file = Locate(path);
  return state_->effects ? state_->effects->Load(std::move(file)) : 0;
}

StreamId OpenAlAudio::Play(SoundId sound, int /*priority*/) {
  // An effect asked for while suspended is dropped, not kept for later.
  return state_->effects && !state_->suspended ? state_->effects->Play(sound) : 0;
}

void OpenAlAudio::SetVolume(StreamId stream, float volume) {
  if (const ALuint source = state_->SourceOf(stream)) {
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  }
}

void OpenAlAudio::SetRate(StreamId stream, float rate) {
  // OpenAL accepts only a positive pitch, so other rates are ignored.
  if (const ALuint source = state_->SourceOf(stream); source && rate > 0) {
    alSourcef(source, AL_PITCH, rate);
  }
}

void OpenAlAudio::Stop(StreamId stream) {
  if (const ALuint source = state_->SourceOf(stream)) alSourceStop(source);
}

bool OpenAlAudio::IsPlaying(StreamId stream) const {
  const ALuint source = state_->SourceOf(stream);
  return source && IsSounding(source);
}

void OpenAlAudio::LoadMusic(std::string_view path) {
  // New music waits for PlayMusic, even if the previous piece was playing.
  state_->musicPlaying = false;
  const std::string file = Locate(path);
  if (state_->context) state_->music.emplace(file);
}

void OpenAlAudio::PlayMusic() {
  // The wish is recorded even without a device, so IsMusicPlaying answers the same in silence.
  state_->musicPlaying = true;
  state_->UpdateMusic();
}

void OpenAlAudio::PauseMusic() {
  state_->musicPlaying = false;
  state_->UpdateMusic();
}

bool OpenAlAudio::IsMusicPlaying() const { return state_->musicPlaying; }

void OpenAlAudio::SetMusicVolume(float volume) {
  state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
  state_->UpdateMusic();
}

float OpenAlAudio::MusicVolume() const { return state_->musicVolume; }

void OpenAlAudio::SetSuspended(bool suspended) {
  state_->suspended = suspended;
  state_->UpdateMusic();
  // Without a context there may be no device to pause either. The flag above is already stored.
  if (!state_->context) return;
  // A paused device also stops mixing silence.
  suspended ? alcDevicePauseSOFT(state_->device.get()) : alcDeviceResumeSOFT(state_->device.get());
}

}  // namespace tessory::platform
