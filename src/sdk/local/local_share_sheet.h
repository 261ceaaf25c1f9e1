#pragma once

#include "sdk/share_sheet.h"

namespace tessory::sdk {

// Shows the picture, and offers to copy the text and to open the file.
class LocalShareSheet final : public ShareSheet {
 public:
  void Share(const std::string& picturePath, const std::string& text) override;
};

}  // namespace tessory::sdk
