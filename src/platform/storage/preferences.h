#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tessory::platform {

inline constexpr std::string_view kPreferencesFile = "preferences.db";

// Integers, floats and texts under text keys. A read is a hash lookup and gives the newest value.
// The writes reach the disk together at the next Commit, which the run makes as each frame ends, so
// that a process ended meanwhile keeps all of them or none. If they cannot, that is reported once,
// and they live on in memory and go with the next commit that can. A value read as another type
// than it was stored gives the default. A value the game cannot have written, such as an integer
// wider than 32 bits, reads as missing.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  // Keeps nothing between runs.
  Preferences();
  // Opens or creates the database. A damaged one is set aside, and that is reported.
  explicit Preferences(const std::string& path);
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Null when the key is missing. Valid until that key is next written.
  const Value* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes what has changed since the last commit, in one transaction, unless a hold is on.
  void Commit();
  // Writes that key at once, in a transaction of its own, whatever holds the rest: for a value
  // stored from outside the game.
  void CommitAlone(std::string_view key);
  // Until as many Releases, commits wait: what is written meanwhile reaches the disk with what
  // follows it. Closing the store writes everything.
  void Hold();
  void Release();
  // Reads the disk again, dropping what no commit has written, as the run after a kill finds it.
  void Reopen();

  // For tests of what a kill keeps: the statements that have written to the disk so far, and the
  // one just before which the process ends as a kill ends it. 0 disarms.
  int StatementsRun() const;
  void EndProcessBeforeStatement(int n);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessory::platform
