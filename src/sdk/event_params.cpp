/*
 * Keeps parameters as a list searched by key, where each key set appears once, and turns values of
 * any held type into text.
 */
#include "sdk/event_params.h"

#include <algorithm>

#include <fmt/core.h>

namespace tessory::sdk {

std::string ToText(const EventValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void EventParams::Set(std::string_view key, EventValue value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry == entries_.end()) {
    entries_.push_back({std::string(key), std::move(value)});
  } else {
    // A repeated key keeps its place and only its value changes.
    entry->value = std::move(value);
  }
}

const EventValue* EventParams::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  // Points into entries_, so a later Set may change or move the value.
  return entry == entries_.end() ? nullptr : &entry->value;
}

}  // namespace tessory::sdk
