/*
 * Wraps OpenAL calls that write through a pointer as functions that return a value, which stays 0
 * if the call fails and writes nothing.
 */
#pragma once

#include <span>

#include <AL/al.h>

#include "platform/detail/sound_file.h"

namespace tessory::platform {

inline ALuint CreateSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  return source;
}

inline ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

inline bool IsSounding(ALuint source) { return SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING; }

// OpenAL copies the samples, so the caller may drop them afterwards. The size is in bytes.
inline void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const int16_t> samples) {
  alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

}  // namespace tessory::platform
