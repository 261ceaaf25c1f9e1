/*
 * Writes each event as one line of JSON, and counts the bytes in memory to tell when to move a
 * full file aside.
 */
#include "sdk/local/analytics_file.h"

#include <nlohmann/json.hpp>

namespace tessory::sdk {
namespace {

using Json = nlohmann::ordered_json;

std::string ToLine(std::string_view backend, std::string_view event, const EventParams& params) {
  Json values = Json::object();
  for (const auto& [key, value] : params) {
    values[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  const Json line = {{"backend", backend}, {"event", event}, {"params", std::move(values)}};
  // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
  // throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

// A file left by an earlier run counts towards the cap.
AnalyticsFile::AnalyticsFile(std::string path, size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), bytes_(platform::FileSize(path_)) {}

platform::FileResult AnalyticsFile::Write(std::string_view backend, std::string_view event,
                                          const EventParams& params) {
  const std::string line = ToLine(backend, event, params);
  // If the rename fails, the count stays and the line still goes to the old file.
  if (bytes_ + line.size() > maxBytes_ && platform::RenameFile(path_, path_ + ".1")) bytes_ = 0;

  platform::FileResult written = platform::AppendFile(path_, line);
  if (written) bytes_ += line.size();
  return written;
}

}  // namespace tessory::sdk
