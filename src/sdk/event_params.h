#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessory::sdk {

using EventValue = std::variant<std::string, int64_t, double>;

std::string ToText(const EventValue& value);

// The parameters of an analytics event, in the order they were first set.
class EventParams {
 public:
  struct Entry {
    std::string key;
    EventValue value;
  };

  EventParams() = default;
  EventParams(std::initializer_list<Entry> entries) : entries_(entries) {}

  void Set(std::string_view key, EventValue value);
  // Null when missing.
  const EventValue* Find(std::string_view key) const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tessory::sdk
