/*
 * Downloads a picture, decodes and shows it, and keeps its bytes on disk for a start when the
 * download fails. LoadUrl sets savePath_, which both OnDownloaded and LoadFromResources need.
 */
#include "services/promotion/www_image.h"

#include "engine/core/device.h"
#include "engine/gfx/texture.h"
#include "platform/image/bitmap.h"
#include "platform/log.h"
#include "sdk/web/web.h"

namespace tessory {
namespace {

constexpr size_t kMaxBytes = 4 << 20;

}  // namespace

void WWWImage::LoadUrl(const PromotionRecord& record) {
  savePath_ = Device().files.DataPath(record.CacheName());
  sdk::WebGet(*this, {.url = record.url, .maxBytes = kMaxBytes},
              [this](const auto& response) { OnDownloaded(response); });
}

void WWWImage::OnDownloaded(const platform::HttpResponse& response) {
  // A failed response and a body that does not decode are handled alike: both fall back on the
  // cache.
  auto picture = response.Ok() ? platform::Bitmap::Decode(response.body) : std::nullopt;
  if (!picture) {
    Log::Error("Error: {}", response.Ok() ? "the download is not a picture" : response.error);
    LoadFromResources();
    return;
  }
  Show(std::make_shared<Texture>(std::move(*picture), Texture::Filter::Mipmapped));
  // The bytes are written as they came, so LoadFromResources can decode them in the same way.
  if (!platform::FileExists(savePath_)) Save(savePath_, response.body);
  ReportLoaded();
}

bool WWWImage::LoadFromResources() {
  auto picture = platform::Bitmap::Decode(Load(savePath_));
  if (!picture) return false;
  Show(std::make_shared<Texture>(std::move(*picture), Texture::Filter::Mipmapped));
  return true;
}

}  // namespace tessory
