/*
 * Walks parsed JSON tables and turns a fault into an error that names the spot. Load or Parse
 * makes the root entry, operator[] and Items step down from it while extending the path, and the
 * As accessors check the type before they read.
 */
#include "foundation/table.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/gfx/sprite_library.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessory {

using Json = nlohmann::json;

TableEntry TableEntry::Load(std::string_view name) {
  return Parse(name, platform::ReadRequiredFile(platform::TablePath(name)));
}

TableEntry TableEntry::Parse(std::string_view name, std::string_view text) {
  TableEntry table(std::make_shared<Json>(Json::parse(text, nullptr, false)), std::string(name));
  // Parsing with exceptions off leaves a discarded value for bad text, so the error can carry the
  // table's name.
  table.Require(!table.value_->is_discarded(), "is not JSON");
  return table;
}

bool TableEntry::Has(std::string_view key) const { return value_->contains(key); }

TableEntry TableEntry::operator[](std::string_view key) const {
  if (!Has(key)) Require(false, fmt::format("lacks \"{}\"", key));
  // The pointer aims at the child but shares ownership of the whole document, so an entry stays
  // valid after its root is gone.
  return {{value_, &value_->at(key)}, fmt::format("{}/{}", path_, key)};
}

std::vector<TableEntry> TableEntry::Items() const {
  Require(value_->is_array(), "must be a list");
  std::vector<TableEntry> items;
  for (const Json& item : *value_) {
    items.push_back({{value_, &item}, fmt::format("{}[{}]", path_, items.size())});
  }
  return items;
}

int TableEntry::AsInt() const {
  // Comparing with the converted int turns away numbers beyond its range: 4294967296 would convert
  // to 0 and no longer match. A 3.0 fails the first test, as JSON reads it as a float.
  Require(value_->is_number_integer() && *value_ == value_->get<int>(), "must be a whole number");
  return value_->get<int>();
}

float TableEntry::AsFloat() const {
  Require(value_->is_number(), "must be a number");
  return value_->get<float>();
}

bool TableEntry::AsBool() const {
  Require(value_->is_boolean(), "must be true or false");
  return value_->get<bool>();
}

std::string TableEntry::AsString() const {
  Require(value_->is_string(), "must be a text");
  return value_->get<std::string>();
}

Color TableEntry::AsColor() const {
  const auto color = Color::Parse(AsString());
  Require(color.has_value(), "must be a colour such as #RRGGBB");
  return *color;
}

Sprite TableEntry::AsSprite() const {
  const auto sprite = PerRun<SpriteLibrary>().Find(AsString());
  Require(sprite.has_value(), "names no picture");
  return *sprite;
}

void TableEntry::Require(bool holds, std::string_view fault) const {
  if (!holds) throw FatalError(fmt::format("The table {} {}", path_, fault));
}

}  // namespace tessory
