#include "services/promotion/www_loader.h"

#include "platform/files.h"
#include "platform/log.h"

namespace tessory {

void WWWLoader::Show(std::shared_ptr<Texture> texture) {
  image_->SetTexture(std::move(texture));
  image_->SetAlpha(1);
}

void WWWLoader::ReportLoaded() const {
  if (delegateImageLoaded) delegateImageLoaded();
}

bool WWWLoader::Save(const std::string& path, std::string_view bytes) {
  const auto written = platform::WriteFile(path, bytes);
  if (!written) Log::Warn("Failed To Save Data to: {}\nError: {}", path, written.error);
  return static_cast<bool>(written);
}

}  // namespace tessory
