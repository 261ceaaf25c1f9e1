#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tessory::platform {

inline constexpr std::string_view kPreferencesFile = "preferences.db";

// Integers, floats and texts under text keys. A read is a hash lookup; a write reaches the disk at
// once, and if it cannot, that is reported once and the value lives on in memory.
// A value read as another type than it was stored gives the default. A value the game cannot have
// written, such as an integer wider than 32 bits, reads as missing.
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
  // The writes from here on are read at once but reach the disk together, at WriteHeld or when
  // the store closes, so that a process killed meanwhile keeps all of them or none.
  void HoldWrites();
  void WriteHeld();

  // For tests of what a kill keeps: the statements that have written to the disk so far, and the
  // one just before which the process ends as a kill ends it. 0 disarms.
  int StatementsRun() const;
  void EndProcessBeforeStatement(int n);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessory::platform
