/*
 * Turns file paths into sound ids, counted from 1, and plays them on a fixed set of voices. Load
 * queues a sound for one background thread to decode; Play decodes it on the spot if that thread
 * has not reached it. Play reads `sounds_` without the lock, so it must not overlap a Load.
 */
#include "platform/detail/effect_pool.h"

#include <algorithm>
#include <utility>

#include "platform/detail/open_al.h"

namespace tessory::platform {

EffectPool::EffectPool(int maxStreams) : voices_(std::max(1, maxStreams)) {
  for (Voice& voice : voices_) voice.source = CreateSource();
}

EffectPool::~EffectPool() {
  // Joins the thread that fills the buffers first. Sources go before buffers, as OpenAL refuses to
  // delete a buffer still attached to one.
  decoder_ = {};
  for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (Sound& sound : sounds_) alDeleteBuffers(1, &sound.buffer);
}

SoundId EffectPool::Load(std::string path) {
  const std::lock_guard lock(mutex_);
  sounds_.emplace_back().path = std::move(path);
  // Once `decoding_` is false the old thread takes the lock no more, so joining it here cannot
  // deadlock.
  if (!std::exchange(decoding_, true)) {
    decoder_ = std::jthread([this](const std::stop_token& stop) {
      for (Sound* sound; !stop.stop_requested() && (sound = NextToDecode());) BufferOf(*sound);
    });
  }
  return static_cast<SoundId>(sounds_.size());
}

StreamId EffectPool::Play(SoundId sound) {
  if (sound < 1 || sound > std::ssize(sounds_)) return 0;
  const ALuint buffer = BufferOf(sounds_[sound - 1]);
  if (buffer == 0) return 0;
  Voice& voice = TakeVoice();
  // A playing source accepts no new buffer.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice.source, AL_GAIN, 1);
  alSourcef(voice.source, AL_PITCH, 1);
  alSourcePlay(voice.source);
  return voice.stream = ++lastStream_;
}

unsigned EffectPool::SourceOf(StreamId stream) const {
  for (const Voice& voice : voices_) {
    if (stream != 0 && voice.stream == stream) return voice.source;
  }
  return 0;
}

// Whichever thread asks first decodes, so a sound played early is never lost.
unsigned EffectPool::BufferOf(Sound& sound) {
  // A file that cannot be opened leaves 0 and is not tried again.
  std::call_once(sound.decoded, [&sound] {
    const auto file = SoundFile::Open(sound.path);
    if (!file) return;
    alGenBuffers(1, &sound.buffer);
    FillBuffer(sound.buffer, *file, file->ReadAll());
  });
  return sound.buffer;
}

EffectPool::Sound* EffectPool::NextToDecode() {
  // Tested and cleared under one lock, so a new sound is either seen by this thread or starts
  // another.
  const std::lock_guard lock(mutex_);
  decoding_ = nextToDecode_ < sounds_.size();
  return decoding_ ? &sounds_[nextToDecode_++] : nullptr;
}

// A silent voice, or else the one that began longest ago.
EffectPool::Voice& EffectPool::TakeVoice() {
  for (Voice& voice : voices_) {
    if (!IsSounding(voice.source)) return voice;
  }
  // Later streams have higher ids: of 7, 5 and 6, the voice with 5 is taken.
  return *std::min_element(voices_.begin(), voices_.end(),
                           [](const Voice& a, const Voice& b) { return a.stream < b.stream; });
}

}  // namespace tessory::platform
