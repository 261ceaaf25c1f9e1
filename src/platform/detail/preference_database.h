#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/preferences.h"

namespace tessory::platform {

struct DatabaseError : std::runtime_error {
  enum class Cause { Damage, OtherUser, Storage };

  DatabaseError(const char* reason, Cause cause) : runtime_error(reason), cause(cause) {}
  Cause cause;
};

// The SQLite file behind Preferences. Every operation may throw a DatabaseError.
class PreferenceDatabase {
 public:
  explicit PreferenceDatabase(const std::string& path);
  ~PreferenceDatabase();

  void ForEach(const std::function<void(std::string key, Preferences::Value value)>& visit);
  void Put(std::string_view key, const Preferences::Value& value);
  void Erase(std::string_view key);
  // One transaction: a process ended before its end keeps none of them.
  void WriteTogether(const std::function<void()>& writes);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace tessory::platform
