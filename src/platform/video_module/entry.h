#pragma once

#include "platform/video.h"

namespace tessory::platform {

inline constexpr const char* kVideoModule = "libtessory_video.so";
inline constexpr const char* kVideoModuleEntry = "TessoryOpenVideo";

// The module's one export. The caller owns the result, which is null for an undecodable file.
extern "C" [[gnu::visibility("default")]] VideoDecoder* TessoryOpenVideo(const char* path);

}  // namespace tessory::platform
