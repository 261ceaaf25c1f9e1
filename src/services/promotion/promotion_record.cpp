/*
 * Turns one line of network text into a PromotionRecord, or into nothing. Both readers go through
 * Read and differ only in the separator and the number of parts. CacheName later builds a file
 * name from the id, which relies on the check made while reading.
 */
#include "services/promotion/promotion_record.h"

#include <algorithm>

#include "platform/log.h"
#include "services/remote/remote_text.h"

namespace tessory {
namespace {

std::optional<PromotionRecord> Read(std::string_view text, char separator, size_t partCount) {
  // An address must not hold the separator: it would be cut there and its tail taken for the id.
  const auto parts = remote::Split(text, separator);
  if (parts.size() < partCount) return std::nullopt;

  const bool isWeb = parts[0].starts_with("http://") || parts[0].starts_with("https://");
  if (!isWeb || !IsStoreId(parts[1])) {
    Log::Warn("The promotion \"{}\" is refused: its address or store id is not safe", text);
    return std::nullopt;
  }
  // The name depends on partCount, not on parts.size(), so a picture record with a third part
  // still gets none.
  return PromotionRecord{std::string(text), std::string(parts[0]), std::string(parts[1]),
                         std::string(partCount > 2 ? parts[2] : "")};
}

}  // namespace

bool IsStoreId(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

std::optional<PromotionRecord> PromotionRecord::ReadPicture(std::string_view text) {
  return Read(text, '&', 2);
}

std::optional<PromotionRecord> PromotionRecord::ReadVideo(std::string_view text) {
  return Read(text, '|', 3);
}

std::string PromotionRecord::CacheName(std::string_view extension) const {
  // For example, com.puzzle.game with .mp4 gives data/Images/icon_compuzzlegame.mp4.
  std::string id = appID;
  std::erase(id, '.');
  return fmt::format("data/Images/icon_{}{}", id, extension);
}

}  // namespace tessory
