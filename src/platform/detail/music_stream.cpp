/*
 * Streams a looping file through a ring of buffers. The thread fills them all, then repeats:
 * refill what has been played, wait until playing is wanted, start the source if it is not
 * sounding, and sleep briefly. SetPlaying pauses the source itself but leaves starting to the
 * thread, which knows when buffers are queued.
 */
#include "platform/detail/music_stream.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/detail/open_al.h"

namespace tessory::platform {
namespace {

// About a third of a second of stereo in each buffer.
constexpr size_t kBufferSamples = 32768;
// At 44.1 kHz a stereo buffer lasts 16384 / 44100 = 0.37 s, so the thread looks in more than twice
// per buffer.
constexpr std::chrono::milliseconds kRefillInterval{150};

}  // namespace

MusicStream::MusicStream(std::string path) : source_(CreateSource()) {
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  thread_ = std::jthread(
      [this, path = std::move(path)](const std::stop_token& stop) { Run(stop, path); });
}

MusicStream::~MusicStream() {
  // The thread uses the source and buffers until it is joined; the source then goes first, as it
  // still holds the buffers.
  thread_ = {};
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::SetPlaying(bool playing) {
  const std::lock_guard lock(mutex_);
  if (std::exchange(playing_, playing) == playing) return;
  // Under the lock, so the thread cannot start the source just after this pause.
  if (!playing) alSourcePause(source_);
  changed_.notify_all();
}

void MusicStream::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

void MusicStream::Run(const std::stop_token& stop, const std::string& path) {
  const auto file = SoundFile::Open(path);
  const auto enqueue = [&](ALuint buffer) { return Enqueue(*file, buffer); };
  if (!file || !std::all_of(buffers_.begin(), buffers_.end(), enqueue)) return;

  while (!stop.stop_requested() && Refill(*file)) {
    std::unique_lock lock(mutex_);
    // False only when a stop is requested while paused. The lock is held from here to the end of
    // the pass, not during decoding, so SetPlaying need not wait for a refill.
    if (!changed_.wait(lock, stop, [this] { return playing_; })) return;
    if (!IsSounding(source_)) alSourcePlay(source_);  // Also after it has run dry.
    changed_.wait_for(lock, stop, kRefillInterval, [this] { return !playing_; });
  }
}

bool MusicStream::Refill(SoundFile& file) {
  // Played buffers leave the front of the queue and rejoin it at the back with new samples.
  for (int played = SourceValue(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (!Enqueue(file, buffer)) return false;
  }
  return true;
}

bool MusicStream::Enqueue(SoundFile& file, unsigned buffer) {
  std::array<int16_t, kBufferSamples> samples;
  if (file.ReadLooping(samples) < samples.size()) return false;
  FillBuffer(buffer, file, samples);
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

}  // namespace tessory::platform
