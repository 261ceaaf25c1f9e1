#pragma once

#include <string>

#include "samples.h"

namespace tessory::sound {

// Encodes as MP3 or Ogg Vorbis, by the extension. The file appears whole or not at all.
void WriteSoundFile(const std::string& path, const Channels& channels);

}  // namespace tessory::sound
