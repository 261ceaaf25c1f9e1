/*
 * Converts a game in progress to JSON text and back, treating the text as possibly damaged.
 * FromJson needs a valid highest number and a readable board, and returns nothing without them.
 * Other members fall back to zero, empty or none, or are limited to a range, so lesser damage does
 * not cost the player the game. Blocks are read before connectors, because a connector counts only
 * between filled cells. ToJson writes the same member names, so a change to one side must be made
 * on the other.
 */
#include "foundation/record/game_progress_snapshot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/constant.h"

namespace tessory {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLowestStart = Constant::START_FROM_LEVEL1;
constexpr int kTopValue = Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS;
// Far above any real game, and far enough below the types' limits to go on counting.
constexpr double kLargestScore = 1e18;
constexpr double kLargestCount = 1e9;
// The document is four levels deep; reading a much deeper one could exhaust the stack.
constexpr int kDeepestNesting = 16;

const Json& Member(const Json& object, const char* name) {
  // Static, because a reference to it is returned. Looking up a name in something that is not an
  // object also ends here, so callers need not check the parent's type. Otherwise the reference
  // points into the object, which must outlive it.
  static const Json missing;
  const auto found = object.find(name);
  return found == object.end() ? missing : *found;
}

const Json& ArrayMember(const Json& object, const char* name) {
  static const Json empty = Json::array();
  const Json& member = Member(object, name);
  // A member of the wrong type reads as an empty list, so the loops over it simply do nothing.
  return member.is_array() ? member : empty;
}

std::string TextMember(const Json& object, const char* name) {
  const Json& member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : std::string();
}

double Amount(const Json& object, const char* name, double largest = kLargestCount) {
  const Json& member = Member(object, name);
  // Brings a number into range instead of refusing it: -5 becomes 0, and a count of 3e9 becomes
  // 1e9, which fits an int.
  return member.is_number() ? std::clamp(member.get<double>(), 0.0, largest) : 0;
}

int Count(const Json& object, const char* name) { return static_cast<int>(Amount(object, name)); }

std::optional<int> NumberIn(const Json& object, const char* name, int low, int high) {
  const Json& member = Member(object, name);
  // Refuses what is out of range, where Amount would limit it. The comparison is made on the
  // double, before the conversion to int, which a huge number would not survive.
  if (!member.is_number() || member.get<double>() < low || member.get<double>() > high) return {};
  return member.get<int>();
}

std::optional<Cell> ReadCell(const Json& object) {
  // These bounds are what allows callers to index a Grid with the cell.
  const auto row = NumberIn(object, "row", 0, kBoardRows - 1);
  const auto col = NumberIn(object, "col", 0, kBoardCols - 1);
  if (!row || !col) return {};
  return Cell{*row, *col};
}

// A value above the top is damage that the board brings back one below the top. It is limited
// while it is a double, as a larger one need not fit an int.
std::optional<int> BlockValue(const Json& entry) {
  const Json& member = Member(entry, "num");
  if (!member.is_number() || member.get<double>() < 1) return {};
  return static_cast<int>(std::min(member.get<double>(), static_cast<double>(kTopValue)));
}

bool ReadBlock(const Json& entry, Grid<SavedBlock>& blocks) {
  // Only an explicit false announces a block. A missing member reads as null, which is not equal
  // to false, so the entry counts as an empty cell.
  if (Member(entry, "isNull") != false) return true;
  const auto cell = ReadCell(entry);
  const auto num = BlockValue(entry);
  // A num of 0 marks an empty cell and BlockValue gives at least 1, so anything else here means
  // that two entries claim the same cell.
  if (!cell || !num || blocks[*cell].num != 0) return false;
  // Comparing with true means that a missing or mistyped reward reads as no reward and the block
  // is still kept.
  blocks[*cell] = {*num,
                   {.coin = Member(entry, "hasCoin") == true,
                    .spinWheel = Member(entry, "hasSpinWheel") == true,
                    .key = Member(entry, "hasKey") == true}};
  return true;
}

bool ReadBlocks(const Json& rows, Grid<SavedBlock>& blocks) {
  for (const Json& row : rows) {
    if (!row.is_array()) return false;
    // The place in the array carries no meaning; each filled entry names its own row and column.
    for (const Json& entry : row) {
      if (!ReadBlock(entry, blocks)) return false;
    }
  }
  return !rows.empty();
}

std::vector<Link> ReadConnectors(const Json& entries, const Grid<SavedBlock>& blocks) {
  std::vector<Link> links;
  for (const Json& entry : entries) {
    std::vector<Cell> ends;
    for (const Json& end : ArrayMember(entry, "connectedBlock")) {
      const auto cell = ReadCell(end);
      // Ends that lie off the board or on an empty cell are dropped, so the blocks must already be
      // filled in.
      if (cell && blocks[*cell].num != 0) ends.push_back(*cell);
    }
    // A connector without two neighbouring ends is left out and the rest of the game is kept,
    // whereas a bad block rejects it all. Of more than two ends, the first two count.
    if (ends.size() >= 2 && IsNeighbor2(ends[0], ends[1])) links.push_back({ends[0], ends[1]});
  }
  return links;
}

Json WriteCell(Cell cell) { return {{"row", cell.row}, {"col", cell.col}}; }

Json WriteBlock(Cell cell, const SavedBlock& block) {
  // An empty cell still gets an entry, but without coordinates, as ReadBlock stops at isNull.
  if (block.num == 0) return {{"isNull", true}};
  Json entry = WriteCell(cell);
  entry["num"] = block.num;
  entry["hasCoin"] = block.rewards.coin;
  entry["hasSpinWheel"] = block.rewards.spinWheel;
  entry["hasKey"] = block.rewards.key;
  entry["isNull"] = false;
  return entry;
}

}  // namespace

std::optional<GameProgressSnapshot> GameProgressSnapshot::FromJson(std::string_view text) {
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) {
    // Returning false discards the value at that depth, while the rest of the document is still
    // read.
    return depth < kDeepestNesting;
  };
  // Without exceptions, malformed text yields a discarded value that has no members, so the check
  // of highestNum turns it away too.
  const Json document = Json::parse(text, isShallow, /*allow_exceptions=*/false);
  const auto highest = NumberIn(document, "highestNum", kLowestStart, kTopValue);
  if (!highest) return {};

  GameProgressSnapshot game{
      .score = static_cast<int64_t>(Amount(document, "score", kLargestScore)),
      .numBlock20 = Count(document, "numBlock20"),
      .highestNum = *highest,
      .startFrom = Count(document, "startFrom"),
      .gameDuration = Count(document, "gameDuration"),
      .timeRemaining = static_cast<float>(Amount(document, "timeRemaining")),
      .ContinueCount = Count(document, "ContinueCount"),
      .lastTimeSave = DateTime::FromStored(TextMember(document, "lastTimeSave")),
  };
  if (!ReadBlocks(ArrayMember(document, "blocks"), game.blocks)) return {};
  // Only a goal block that leaves can empty the board.
  if (game.blocks == Grid<SavedBlock>() && game.numBlock20 == 0) return {};

  game.connectors = ReadConnectors(ArrayMember(document, "connectors"), game.blocks);
  for (const Json& use : ArrayMember(document, "boosterUseCount")) {
    game.boosterUseCount.push_back({Count(use, "useCount"), TextMember(use, "boosterType")});
  }
  // The upper bound relies on FirstUnlimitedBlock being the last enumerator. A praise added after
  // it would be read back as None.
  const int lastPraise = static_cast<int>(Praise::FirstUnlimitedBlock);
  game.praiseDue = static_cast<Praise>(NumberIn(document, "praiseDue", 0, lastPraise).value_or(0));
  // The announcement goes only with the first goal block; with any other praise the member is
  // ignored, just as ToJson does not write it.
  game.praiseAnnouncesEndless = game.praiseDue == Praise::FirstGoalBlock &&
                                Member(document, "praiseAnnouncesEndless") == true;
  return game;
}

std::string GameProgressSnapshot::ToJson() const {
  Json rows = Json::array();
  // Indexing past the end of a JSON array extends it with nulls, and push_back turns a null into
  // an array, so the rows need no preparation.
  for (Cell cell : kCellsFromTop) rows[cell.row].push_back(WriteBlock(cell, blocks[cell]));
  Json links = Json::array();
  for (const Link& link : connectors) {
    links.push_back(
        {{"connectedBlock", Json::array({WriteCell(link.first), WriteCell(link.second)})}});
  }
  Json uses = Json::array();
  for (const SavedBoosterUse& use : boosterUseCount) {
    uses.push_back({{"useCount", use.useCount}, {"boosterType", use.boosterType}});
  }
  Json document{{"score", score},
                {"numBlock20", numBlock20},
                {"highestNum", highestNum},
                {"startFrom", startFrom},
                {"gameDuration", gameDuration},
                {"blocks", rows},
                {"timeRemaining", timeRemaining},
                {"ContinueCount", ContinueCount},
                {"lastTimeSave", lastTimeSave ? lastTimeSave->ToStored() : ""},
                {"connectors", links},
                {"boosterUseCount", uses}};
  // Only a game that owes one has it, so the others read as they always have.
  if (praiseDue != Praise::None) document["praiseDue"] = static_cast<int>(praiseDue);
  // Left out when false, which FromJson reads the same way as a missing member.
  if (praiseDue == Praise::FirstGoalBlock && praiseAnnouncesEndless) {
    document["praiseAnnouncesEndless"] = true;
  }
  return document.dump();
}

}  // namespace tessory
