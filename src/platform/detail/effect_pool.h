#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"

namespace tessory::platform {

// A fixed number of OpenAL sources, and the short sounds that they play. Needs a current context.
class EffectPool {
 public:
  explicit EffectPool(int maxStreams);
  ~EffectPool();

  // Returns at once; the file is decoded in the background.
  SoundId Load(std::string path);
  StreamId Play(SoundId sound);
  // The source that still holds `stream`, or 0.
  unsigned SourceOf(StreamId stream) const;

 private:
  struct Sound {
    std::string path;
    std::once_flag decoded;
    unsigned buffer = 0;
  };
  struct Voice {
    unsigned source = 0;
    StreamId stream = 0;
  };

  static unsigned BufferOf(Sound& sound);
  Sound* NextToDecode();
  Voice& TakeVoice();

  std::vector<Voice> voices_;
  StreamId lastStream_ = 0;
  std::mutex mutex_;  // Guards the growth of `sounds_`, and the two fields after it.
  std::deque<Sound> sounds_;
  size_t nextToDecode_ = 0;
  bool decoding_ = false;
  std::jthread decoder_;
};

}  // namespace tessory::platform
