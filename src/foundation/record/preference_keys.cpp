/*
 * Counters and dates go through to the preference store on each call, so a key object caches
 * nothing.
 */
#include "foundation/record/preference_keys.h"

#include <limits>

namespace tessory {

int IntKey::Increase() const {
  // At the largest int the count stays put, since adding 1 would overflow.
  if (Get() < std::numeric_limits<int>::max()) Set(Get() + 1);
  return Get();
}

bool IntKey::Raise(int value) const {
  if (value <= Get()) return false;
  Set(value);
  return true;
}

std::optional<DateTime> DateKey::Get() const {
  const auto* text = std::get_if<std::string>(Prefs().Find(name));
  return text ? DateTime::FromStored(*text) : std::nullopt;
}

}  // namespace tessory
