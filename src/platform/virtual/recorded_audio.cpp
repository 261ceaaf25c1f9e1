/*
 * Keeps a list of plays in place of making sound. Load shortens a path to a name, Play appends a
 * record under that name, and the volume, rate and stop calls edit the record afterwards. Sound
 * and stream ids are positions counted from 1, so 0 can mean that nothing was played.
 */
#include "platform/virtual/recorded_audio.h"

namespace tessory::platform {

std::vector<std::string> RecordedAudio::TakePlayed() {
  std::vector<std::string> played;
  for (; taken_ < streams_.size(); ++taken_) played.push_back(streams_[taken_].name);
  return played;
}

void RecordedAudio::Forget() {
  streams_.clear();
  // Goes back with the list; left as it was, it would hide as many new plays as it had counted.
  taken_ = 0;
}

void RecordedAudio::CreatePool(int) { names_.clear(); }

SoundId RecordedAudio::Load(std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is cut. Without a dot,
  // the whole name stays.
  path.remove_prefix(path.rfind('/') + 1);
  names_.emplace_back(path.substr(0, path.rfind('.')));
  return static_cast<SoundId>(names_.size());
}

StreamId RecordedAudio::Play(SoundId sound, int) {
  // An unknown sound leaves no record, and Find rejects the 0, so later calls on that stream do
  // nothing.
  if (sound < 1 || sound > std::ssize(names_)) return 0;
  streams_.push_back({.name = names_[sound - 1]});
  return static_cast<StreamId>(streams_.size());
}

void RecordedAudio::SetVolume(StreamId stream, float volume) {
  if (Stream* found = Find(stream)) found->volume = volume;
}

void RecordedAudio::SetRate(StreamId stream, float rate) {
  if (Stream* found = Find(stream)) found->rate = rate;
}

void RecordedAudio::Stop(StreamId stream) {
  if (Stream* found = Find(stream)) found->stopped = true;
}

RecordedAudio::Stream* RecordedAudio::Find(StreamId stream) {
  return stream >= 1 && stream <= std::ssize(streams_) ? &streams_[stream - 1] : nullptr;
}

}  // namespace tessory::platform
