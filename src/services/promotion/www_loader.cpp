/*
 * Gives the promotion downloads their shared file access, with failures logged here, and the step
 * from an unseen image to a visible one. Derived classes call Show with a texture, and
 * ReportLoaded to tell a listener, if one is set.
 */
#include "services/promotion/www_loader.h"

#include "platform/log.h"
#include "platform/storage/files.h"
#include "sdk/web/web.h"

namespace tessory {

void WWWLoader::downloadImage(std::string url, std::string path) {
  // The callback holds only the path, as Save is static and needs nothing of the component.
  sdk::WebGet(*this, {std::move(url)}, [path = std::move(path)](const auto& response) {
    if (!response.Ok()) return Log::Error("Error: {}", response.error);
    if (Save(path, response.body)) Log::Info("Success");
  });
}

void WWWLoader::Show(std::shared_ptr<Texture> texture) {
  // The texture is set first, so the image does not become visible without it.
  image_->SetTexture(std::move(texture));
  image_->SetAlpha(1);
}

void WWWLoader::ReportLoaded() const {
  if (delegateImageLoaded) delegateImageLoaded();
}

std::string WWWLoader::Load(const std::string& path) {
  const auto bytes = platform::ReadFile(path);
  if (bytes) return *bytes;
  if (platform::FileExists(path)) {
    Log::Warn("Failed To Load Data from: {}", path);
  } else {
    Log::Warn("File does not exist");
  }
  return {};
}

bool WWWLoader::Save(const std::string& path, std::string_view bytes) {
  const auto written = platform::WriteFile(path, bytes);
  if (!written) Log::Warn("Failed To Save Data to: {}\nError: {}", path, written.error);
  return static_cast<bool>(written);
}

}  // namespace tessory
