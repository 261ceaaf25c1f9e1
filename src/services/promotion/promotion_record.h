#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessory {

// Letters, digits, dots, underscores and hyphens only.
bool IsStoreId(std::string_view id);

// Another game to advertise. Records come from the network, so one is only read when its address
// is http or https and its store id is safe in a file name and a link.
struct PromotionRecord {
  // "address&id"
  static std::optional<PromotionRecord> ReadPicture(std::string_view text);
  // "address|id|name"
  static std::optional<PromotionRecord> ReadVideo(std::string_view text);

  // Where its download is kept, below the data folder.
  std::string CacheName(std::string_view extension = {}) const;

  std::string text;
  std::string url;
  std::string appID;
  std::string name;
};

}  // namespace tessory
