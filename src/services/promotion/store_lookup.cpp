/*
 * Asks a web host about a bundle id and turns the JSON answer into the text of a promotion record.
 * Look makes the request and hands the stored answer to a callback, which builds the text and puts
 * it into the shared remote values. ReadRemoteKeys writes the same two fields, so a lookup
 * answered before the remote fetch ends is overwritten.
 */
#include "services/promotion/store_lookup.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "sdk/web/web.h"
#include "services/promotion/promotion_record.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "services/remote/remote_text.h"

namespace tessory {
namespace {

constexpr size_t kMaxBytes = 256 << 10;
// In a video record.
constexpr size_t kIdField = 1;

// That field of the answer's only result.
std::optional<std::string> ReadResult(std::string_view json, const char* field) {
  // With exceptions off, broken JSON gives a discarded value, in which find returns end(), so it
  // is refused like an answer without results.
  const auto answer = nlohmann::json::parse(json, nullptr, false);
  const auto results = answer.find("results");
  if (results == answer.end() || !results->is_array() || results->size() != 1) return std::nullopt;
  const auto value = results->front().find(field);
  if (value == results->front().end() || value->is_structured()) return std::nullopt;
  // dump would put quotes around a string, while a number such as 12345 becomes plain digits.
  return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

void StoreLookup::GetAppInfoRoutine(const std::string& bundleID, int idx) {
  Look(bundleID, [idx](const std::string& json) {
    // With idx at 0 or above, Look still stores the answer, but the remote value stays.
    if (idx < 0) FirebaseRemoteConfigMgr::Values().newGame = GetAppInfoData(json).value_or("");
  });
}

void StoreLookup::GetAppInfoGifRoutine(const std::string& newGameDataGif, int idx) {
  // Needed here only for the id; the callback gets the whole text, from which it keeps the other
  // fields.
  const auto record = PromotionRecord::ReadVideo(newGameDataGif);
  if (!record) return;
  Look(record->appID, [idx, newGameDataGif](const std::string& json) {
    if (idx >= 0) return;
    FirebaseRemoteConfigMgr::Values().newGameGif =
        GetAppInfoGifData(json, newGameDataGif).value_or("");
  });
}

std::optional<std::string> StoreLookup::GetAppInfoData(std::string_view json) {
  const auto picture = ReadResult(json, "artworkUrl512");
  const auto id = ReadResult(json, "trackId");
  return picture && id ? std::optional(*picture + '&' + *id) : std::nullopt;
}

std::optional<std::string> StoreLookup::GetAppInfoGifData(std::string_view json,
                                                          std::string_view newGameData) {
  const auto id = ReadResult(json, "trackId");
  auto fields = remote::Split(newGameData, '|');
  if (!id || fields.size() <= kIdField) return std::nullopt;
  // The fields are views, so id must live until they are joined: "address|com.a.b|Name" with 123
  // becomes "address|123|Name".
  fields[kIdField] = *id;
  return fmt::format("{}", fmt::join(fields, "|"));
}

void StoreLookup::Look(const std::string& bundleID, std::function<void(const std::string&)> found) {
  const std::string host = Device().settings.GetString("promotion.lookupHost");
  // The id becomes a preference key, and none of the player's own has a dot.
  if (host.empty() || !IsStoreId(bundleID) || bundleID.find('.') == std::string::npos) return;
  const auto onAnswer = [bundleID, found](const platform::HttpResponse& response) {
    if (response.Ok()) {
      Prefs().SetString(bundleID, response.body);
    } else {
      Log::Error("Error: {}", response.error);
    }
    // Reads back what was just stored or, after a failed request, what an earlier one left. With
    // neither, found is not called.
    if (const std::string json = Prefs().GetString(bundleID); !json.empty()) found(json);
  };
  sdk::WebGet(*this, {.url = host + "/lookup?bundleId=" + bundleID, .maxBytes = kMaxBytes},
              onAnswer);
}

}  // namespace tessory
