#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/image.h"

namespace tessory {

// What the two promotion downloads share: an image that stays unseen until there is a picture.
class WWWLoader : public Component {
 public:
  explicit WWWLoader(Image& image) : image_(image) { image.SetAlpha(0); }

  Action delegateImageLoaded;

 protected:
  void Show(std::shared_ptr<Texture> texture);
  void ReportLoaded() const;
  // A failure is logged.
  static bool Save(const std::string& path, std::string_view bytes);

 private:
  Handle<Image> image_;
};

}  // namespace tessory
