#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"

namespace tessory {

// A value in one of the tables that ship with the game. Whatever is missing, of the wrong type or
// against a requirement is a FatalError that names the table and the entry.
class TableEntry {
 public:
  // `name` is the file's, such as "goals.json".
  static TableEntry Load(std::string_view name);
  static TableEntry Parse(std::string_view name, std::string_view text);

  bool Has(std::string_view key) const;
  TableEntry operator[](std::string_view key) const;
  std::vector<TableEntry> Items() const;
  // Reads a list with one of the accessors below or with any other function of an entry.
  template <class Read>
  auto List(Read read) const {
    std::vector<std::invoke_result_t<Read, const TableEntry&>> list;
    for (const TableEntry& item : Items()) list.push_back(std::invoke(read, item));
    return list;
  }

  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;
  Color AsColor() const;
  // By its name, such as "icons/coin".
  Sprite AsSprite() const;

  // `fault` finishes the sentence that begins with the entry: "must be above 0".
  void Require(bool holds, std::string_view fault) const;

 private:
  TableEntry(std::shared_ptr<const nlohmann::json> value, std::string path)
      : value_(std::move(value)), path_(std::move(path)) {}

  std::shared_ptr<const nlohmann::json> value_;
  std::string path_;
};

}  // namespace tessory
