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

  // For tests of what a kill keeps: the writing statements run so far (puts, erases, and the
  // BEGIN and COMMIT of WriteTogether), and the one before which the process is killed, as by a
  // signal, with nothing flushed or closed. 0 arms nothing.
  int StatementsRun() const { return statementsRun_; }
  void EndProcessBeforeStatement(int n) { endBefore_ = n; }

 private:
  void Count();
  void Exec(const char* sql);

  struct Connection;
  std::unique_ptr<Connection> connection_;
  int statementsRun_ = 0;
  int endBefore_ = 0;
};

}  // namespace tessory::platform
