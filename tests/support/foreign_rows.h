#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/storage/preferences.h"

namespace tessory {

// Writes integers into a preference file past the store, as a damaged file or another program may
// hold them. False if that cannot be done.
inline bool WriteForeignIntegers(const std::string& path,
                                 const std::vector<std::pair<std::string, int64_t>>& rows) {
  { const platform::Preferences makesTheTable(path); }
  sqlite3* database = nullptr;
  bool written = sqlite3_open(path.c_str(), &database) == SQLITE_OK;
  for (const auto& [key, value] : rows) {
    const std::string sql = fmt::format("REPLACE INTO preferences VALUES ('{}', {})", key, value);
    written =
        written && sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  return sqlite3_close(database) == SQLITE_OK && written;
}

}  // namespace tessory
