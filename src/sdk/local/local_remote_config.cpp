/*
 * Supplies configuration values from a JSON object, read from the web or from a local file. A
 * value passes through three stages: Fetch parses the text into fetched_, Activate moves it into
 * force and saves it, and GetValue looks there before it turns to the defaults. The constructor
 * brings back the text saved by an earlier run, so values are at hand before the first fetch ends.
 */
#include "sdk/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "sdk/local/reply_later.h"
#include "sdk/web/web.h"

namespace tessory::sdk {
namespace {

// Shorter than the launch's own wait, so that the last good values are in force when play begins.
constexpr float kTimeoutSeconds = 3;
// 262,144 bytes.
constexpr size_t kMaxBytes = 256 << 10;
constexpr char kNoValues[] = "{}";

std::optional<RemoteConfig::Values> Parse(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // fails the next test.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;

  RemoteConfig::Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Values are kept as text: 3 becomes "3" and true becomes "true". Strings take the branch
      // above because dump would put quotes around them.
      values[key] = value.dump();
    } else {
      Log::Warn("Remote value {} is skipped: it is no text, number or switch", key);
    }
  }
  return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
  const std::string text =
      platform::ReadFile(Device().files.DataPath(kLastGoodFile)).value_or(kNoValues);
  // A saved file that does not parse leaves no active values, and GetValue then relies on the
  // defaults.
  active_ = {text, Parse(text).value_or(Values{})};
}

void LocalRemoteConfig::SetDefaults(Values defaults, Reply<> reply) {
  defaults_ = std::move(defaults);
  ReplyLater(std::move(reply), {});
}

void LocalRemoteConfig::Fetch(float, Reply<> reply) {
  const std::string url = Device().settings.GetString("remoteConfig.url");
  if (url.empty()) {
    const auto text = platform::ReadFile(Device().files.DataPath(kSourceFile));
    // A missing file counts as an empty object, so the fetch succeeds with no values. Receive runs
    // before the reply is handed over, so Activate can be called from the reply.
    return ReplyLater(std::move(reply), Receive(text.value_or(kNoValues)));
  }
  WebGet(*this, {url, kTimeoutSeconds, kMaxBytes}, [this, reply](const auto& response) {
    reply(response.Ok() ? Receive(response.body) : Outcome::Failure(response.error));
  });
}

Outcome LocalRemoteConfig::Receive(const std::string& text) {
  auto values = Parse(text);
  if (!values) return Outcome::Failure("The remote configuration is not a JSON object");
  // Reached only with parsed values: a failed fetch leaves both the previous fetch and the active
  // values untouched.
  fetched_ = {text, std::move(*values)};
  return {};
}

void LocalRemoteConfig::Activate() {
  // The comparison is on the raw text, so fetching the same document again costs no write to disk.
  if (!fetched_ || fetched_->text == active_.text) return;
  active_ = *fetched_;
  platform::Files& files = Device().files;
  files.ReportOnce(platform::WriteFile(files.DataPath(kLastGoodFile), active_.text));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
  for (const Values* values : {&active_.values, &defaults_}) {
    // Presence decides, not content: an empty string in the active values still hides the default.
    // A key found in neither gives an empty string.
    if (const auto entry = values->find(key); entry != values->end()) return entry->second;
  }
  return {};
}

}  // namespace tessory::sdk
