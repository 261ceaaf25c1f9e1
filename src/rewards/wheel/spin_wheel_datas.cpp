/*
 * Reads the wheel's segments and weights from a table, checks them, and picks a segment by weight.
 * Segments and weights are matched by position, so both lists must have the same length and order.
 * The kinds table links a type's name in the file, its display name and its item.
 */
#include "rewards/wheel/spin_wheel_datas.h"

#include <algorithm>
#include <array>

#include "engine/math/random.h"
#include "foundation/table.h"

namespace tessory {
namespace {

constexpr int kHighestDraw = 1000;

struct Kind {
  std::string_view id, name;
  ItemKey item;
};

// By PrizeType.
constexpr std::array<Kind, 5> kKinds{{
    {"Currency", "Coin", ItemKey::coin},
    {"Item1", "Refill Time", ItemKey::refill_time},
    {"Item2", "Increase Number", ItemKey::increase_value},
    {"Item3", "Remove All Connectors", ItemKey::remove_all_connection},
    {"Empty", "Empty", ItemKey::coin},
}};

SpinwheelData ReadSegment(const TableEntry& entry) {
  // The row found becomes the PrizeType, so the rows must keep the enum's order. The match is
  // checked before the cast, since an unknown name would give 5, one past the last row.
  const auto kind = std::ranges::find(kKinds, entry["type"].AsString(), &Kind::id);
  entry["type"].Require(kind != kKinds.end(), "must be Currency, Item1, Item2, Item3 or Empty");
  const SpinwheelData segment{.type = static_cast<PrizeType>(kind - kKinds.begin()),
                              .quantity = entry["quantity"].AsInt(),
                              .textColor = entry["textColor"].AsColor()};
  entry["quantity"].Require(
      segment.type == PrizeType::Empty ? segment.quantity == 0 : segment.quantity > 0,
      "must be 0 for an empty segment, and above 0 for any other");
  return segment;
}

int ReadWeight(const TableEntry& entry) {
  entry.Require(entry.AsInt() >= 0, "must not be negative");
  return entry.AsInt();
}

}  // namespace

std::string_view GetItemName(PrizeType type) { return kKinds[static_cast<size_t>(type)].name; }

ItemPrefsEntry SpinwheelData::Item() const { return kKinds[static_cast<size_t>(type)].item; }

SpinWheelDatas SpinWheelDatas::Load() { return Read(TableEntry::Load("wheel.json")); }

SpinWheelDatas SpinWheelDatas::Read(const TableEntry& table) {
  SpinWheelDatas datas{.spinwheelDatas = table["segments"].List(ReadSegment),
                       .ratios = table["ratios"].List(ReadWeight)};
  table["segments"].Require(datas.spinwheelDatas.size() == PRIZE_COUNT, "must have 8 entries");
  table["ratios"].Require(datas.ratios.size() == PRIZE_COUNT, "must have 8 entries");
  // The size checks come first because the maximum of an empty list is undefined. A wheel of
  // nothing but empty segments gives 0 and is turned down below.
  datas.bestValueCurrency =
      std::ranges::max(datas.spinwheelDatas, {}, &SpinwheelData::quantity).quantity;
  table["segments"].Require(datas.bestValueCurrency > 0, "must hold a prize");
  return datas;
}

// Returns the first segment whose running total exceeds the draw. With weights 100, 200 and 700,
// draws 0 to 99 give segment 0 and 100 to 299 give segment 1; a draw of 1000 exceeds every total
// and falls back to 0.
size_t PickSegment(std::span<const int> weights, int draw) {
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > draw) return i;
  }
  return 0;
}

size_t PickSegment(std::span<const int> weights, Random& random) {
  // The range is fixed rather than taken from the weights, so they count as parts of 1000: a
  // smaller total leaves the rest to segment 0, and a larger one cuts into the last segments.
  return PickSegment(weights, random.Range(0, kHighestDraw + 1));
}

}  // namespace tessory
