#pragma once

#include <optional>
#include <string_view>

#include "engine/core/device.h"

// Preference keys that know their type and their default.
namespace tessory {

struct IntKey {
  std::string_view name;
  int fallback = 0;

  int Get() const { return Prefs().GetInt(name, fallback); }
  void Set(int value) const { Prefs().SetInt(name, value); }
  bool Exists() const { return Prefs().HasKey(name); }
  void Delete() const { Prefs().DeleteKey(name); }
  // Returns the new count.
  int Increase() const;
  // Keeps only a higher value, and says whether it did.
  bool Raise(int value) const;
};

struct FlagKey {
  std::string_view name;

  bool IsSet() const { return Prefs().GetInt(name) == 1; }
  void Set(bool on = true) const { Prefs().SetInt(name, on ? 1 : 0); }
};

struct DateKey {
  std::string_view name;

  // Nothing when it is missing or does not read.
  std::optional<DateTime> Get() const;
  void Set(DateTime date) const { Prefs().SetString(name, date.ToStored()); }
};

}  // namespace tessory
