#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessory {

// A list that is stored as {"list":[...]}.
template <class T>
struct StoredList {
  // Nothing for a text that is not such a list.
  static std::optional<StoredList> FromJson(std::string_view json);
  std::string ToJson() const;

  std::vector<T> list;
};

using IntergerList = StoredList<int>;
using BoolList = StoredList<bool>;
using StringList = StoredList<std::string>;

}  // namespace tessory
