#pragma once

#include <string>

namespace tessory::sdk {

// The system's sheet for passing a picture on. The game loses focus until it closes.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // With an empty path only the text is shared.
  virtual void Share(const std::string& picturePath, const std::string& text) = 0;
};

}  // namespace tessory::sdk
