#pragma once

#include "services/promotion/promotion_record.h"
#include "services/promotion/www_loader.h"

namespace tessory {

namespace platform {
struct HttpResponse;
}

// Downloads a promotion's picture at every start, and falls back on the first one it ever got.
class WWWImage final : public WWWLoader {
 public:
  using WWWLoader::WWWLoader;

  void LoadUrl(const PromotionRecord& record);
  // Shows the cached picture, if there is one.
  bool LoadFromResources();

 private:
  void OnDownloaded(const platform::HttpResponse& response);

  std::string savePath_;
};

}  // namespace tessory
