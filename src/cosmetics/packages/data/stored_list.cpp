/*
 * Converts lists to and from JSON text, checking the shape and every element before anything is
 * converted.
 */
#include "cosmetics/packages/data/stored_list.h"

#include <nlohmann/json.hpp>

namespace tessory {
namespace {

using Json = nlohmann::json;

template <class T>
bool Holds(const Json& value) {
  if constexpr (std::same_as<T, bool>) return value.is_boolean();
  // A number too large for int changes in the conversion and so fails the comparison: 3000000000
  // is refused.
  if constexpr (std::same_as<T, int>) return value.is_number_integer() && value == value.get<int>();
  return value.is_string();
}

}  // namespace

template <class T>
std::optional<StoredList<T>> StoredList<T>::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  // Text that cannot be parsed gives a discarded value, and find returns end() for it as for any
  // non-object.
  const auto items = record.find("list");
  if (items == record.end() || !items->is_array()) return std::nullopt;
  if (!std::all_of(items->begin(), items->end(), Holds<T>)) return std::nullopt;
  return StoredList{items->template get<std::vector<T>>()};
}

template <class T>
std::string StoredList<T>::ToJson() const {
  return Json{{"list", list}}.dump();
}

// The templates are defined in this source, so the element types in use must be instantiated here.
template struct StoredList<int>;
template struct StoredList<bool>;
template struct StoredList<std::string>;

}  // namespace tessory
