/*
 * Builds a look from a table entry. Each block adds one element to each of the four lists, so they
 * stay equally long and one index fits them all.
 */
#include "cosmetics/looks/skin.h"

#include "foundation/table.h"

namespace tessory {
namespace {

Color ReadColor(const TableEntry& entry) {
  const std::optional<Color> color = TextColor::HexToColor(entry.AsString());
  entry.Require(color.has_value(), "must be a colour in hex digits");
  return color.value_or(kWhite);
}

}  // namespace

Skin Skin::Read(const TableEntry& entry) {
  Skin skin;
  for (const TableEntry& block : entry["blocks"].Items()) {
    skin.sprites.push_back(block["sprite"].AsSprite());
    skin.colors.push_back(ReadColor(block["text"]));
    skin.blockColors.push_back(ReadColor(block["particle"]));
    skin.hintSquare.push_back(block["squareHighlight"].AsBool());
  }
  // Lookups take an index modulo the list's size, which an empty list would turn into a division
  // by zero.
  entry["blocks"].Require(!skin.sprites.empty(), "must not be empty");
  // Without this section the sprite stays empty and both colours stay white.
  if (entry.Has("unlimited")) {
    const TableEntry unlimited = entry["unlimited"];
    skin.sprUnlimit = unlimited["sprite"].AsSprite();
    skin.colorUnlimit = ReadColor(unlimited["text"]);
    skin.colorBlockUnlimit = ReadColor(unlimited["particle"]);
  }
  return skin;
}

}  // namespace tessory
