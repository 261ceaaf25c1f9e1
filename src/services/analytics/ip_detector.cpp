#include "services/analytics/ip_detector.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "platform/storage/settings.h"
#include "sdk/web/web.h"

namespace tessory {
namespace {

constexpr char kCurrentIpKey[] = "current_ip";
constexpr float kTimeoutSeconds = 10;
constexpr size_t kMaxBytes = 64 << 10;

std::string ReadAddress(const platform::HttpResponse& response) {
  if (!response.Ok()) return {};
  const auto json = nlohmann::json::parse(response.body, nullptr, false);
  const auto query = json.find("query");
  return query != json.end() && query->is_string() ? query->get<std::string>() : "";
}

}  // namespace

bool IPDetector::IsIPAddress(const std::string& text) {
  in6_addr parsed;
  return text.find('\0') == std::string::npos && (inet_pton(AF_INET, text.c_str(), &parsed) == 1 ||
                                                  inet_pton(AF_INET6, text.c_str(), &parsed) == 1);
}

void IPDetector::RequestIP() {
  const std::string host = Device().settings.GetString("ipLookup.host");
  if (host.empty()) return;

  const std::string key = platform::EscapeUrl(Device().settings.GetString("ipLookup.key"));
  sdk::WebGet(*this, {fmt::format("{}/json?key={}", host, key), kTimeoutSeconds, kMaxBytes},
              [this](const auto& response) { OnAnswer(ReadAddress(response)); });
}

void IPDetector::OnAnswer(const std::string& address) {
  const std::string cached = Prefs().GetString(kCurrentIpKey);
  if (IsIPAddress(address)) {
    ipAddress_ = address;
    if (address != cached) Prefs().SetString(kCurrentIpKey, address);
  } else if (IsIPAddress(cached)) {
    ipAddress_ = cached;
  }
}

}  // namespace tessory
