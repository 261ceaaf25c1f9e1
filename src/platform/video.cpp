#include "platform/video.h"

#include <dlfcn.h>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/video_module/entry.h"

namespace tessory::platform {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  if (!FileExists(path)) return nullptr;
  // The codecs cost more to load than the rest of the game, and most runs never need them. Once
  // loaded they stay, because the decoders' code lives there.
  void* module = dlopen(ModulePath(kVideoModule).c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = module ? dlsym(module, kVideoModuleEntry) : nullptr;
  if (!entry) {
    Log::Report("Videos cannot be played: {}", dlerror());
    return nullptr;
  }
  const auto open = reinterpret_cast<decltype(&TessoryOpenVideo)>(entry);
  return std::unique_ptr<VideoDecoder>(open(path.c_str()));
}

}  // namespace tessory::platform
