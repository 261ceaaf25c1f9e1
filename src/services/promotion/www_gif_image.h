#pragma once

#include <memory>

#include "services/promotion/promotion_record.h"
#include "services/promotion/www_loader.h"

namespace tessory {

// Downloads a promotion's short video once, and plays it in a loop without sound.
class WWWGifImage final : public WWWLoader {
 public:
  // The preference that holds the record whose video is in the cache.
  static constexpr char kCachedRecordKey[] = "NewGameVideo";

  explicit WWWGifImage(Image& image);
  ~WWWGifImage() override;

  void LoadUrl(const PromotionRecord& record);
  // Prepares the cached video, if there is one.
  bool LoadFromResources();
  static std::string LoadVideo(const std::string& path) { return Load(path); }
  // These do nothing until the video is prepared. Stop pauses.
  void Play();
  void Stop() { isPlaying_ = false; }

  void Update() override;

 private:
  struct Player;

  Routine CacheAndPrepare(std::string bytes, std::string record);

  std::string savePath_;
  std::unique_ptr<Player> player_;
  bool isPlaying_ = false;
};

}  // namespace tessory
