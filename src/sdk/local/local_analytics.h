#pragma once

namespace tessory::sdk {

struct Services;

inline constexpr char kAnalyticsFile[] = "analytics.jsonl";

// The back-ends "cloud", "attribution", "social" and "crash", all writing to the analytics file in
// the data folder.
void InstallLocalAnalytics(Services& services);

}  // namespace tessory::sdk
