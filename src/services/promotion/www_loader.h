#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/image.h"

namespace tessory {

// What the two promotion downloads share: an image that stays unseen until there is a picture.
class WWWLoader : public Component {
 public:
  explicit WWWLoader(Image& image) : image_(image) { image.SetAlpha(0); }

  // Keeps the download in that file without showing it.
  void downloadImage(std::string url, std::string path);

  Action delegateImageLoaded;

 protected:
  void Show(std::shared_ptr<Texture> texture);
  void ReportLoaded() const;
  // Both log a failure. What could not be read is empty.
  static std::string Load(const std::string& path);
  static bool Save(const std::string& path, std::string_view bytes);

 private:
  Handle<Image> image_;
};

}  // namespace tessory
