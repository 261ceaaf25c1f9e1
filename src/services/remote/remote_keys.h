#pragma once

#include "sdk/remote_config.h"
#include "services/remote/remote_values.h"

namespace tessory {

// Every key with its built-in default.
sdk::RemoteConfig::Values RemoteDefaults();

// Reads every key into its field. A value that does not read, or lies outside what the game can
// work with, is logged and leaves the field as it was.
void ReadRemoteKeys(const sdk::RemoteConfig& config, RemoteValues& values);

void LogSkippedRemoteValue(std::string_view key, std::string_view text);

}  // namespace tessory
