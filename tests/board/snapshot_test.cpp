/*
 * Checks the saved game's text format without a board. One sample is written out, compared piece
 * by piece, and read back; then single values are spoilt to see which make the whole text refused
 * and which are replaced by a default or a limit. The expected strings fix the names and order of
 * the fields, so changing either means changing the format of games already saved.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/record/game_progress_snapshot.h"

namespace tessory {
namespace {

using nlohmann::json;

GameProgressSnapshot SmallGame() {
  // A score above the 32-bit range shows that it is kept in 64 bits.
  GameProgressSnapshot game{.score = 5'000'000'000,
                            .highestNum = 12,
                            .startFrom = 10,
                            .gameDuration = 12,
                            .timeRemaining = 6.5f,
                            .ContinueCount = 1,
                            .lastTimeSave = DateTime::FromStored("-8584040017684775808"),
                            .connectors = {{{8, 1}, {8, 0}}},
                            .boosterUseCount = {{2, "FreezeTime"}}};
  game.blocks[{8, 0}] = {12, {.coin = true}};
  game.blocks[{8, 1}] = {3, {.key = true}};
  return game;
}

std::optional<GameProgressSnapshot> ReadWith(const char* pointer, const json& value) {
  json document = json::parse(SmallGame().ToJson());
  // Assigning through a pointer also creates a key that is not there, which is how praiseDue gets
  // into a sample that leaves it out.
  document[json::json_pointer(pointer)] = value;
  return GameProgressSnapshot::FromJson(document.dump());
}

TEST(Snapshot, KeepsItsFormatAndReadsBack) {
  const std::string text = SmallGame().ToJson();
  EXPECT_THAT(text, testing::StartsWith(
                        R"({"score":5000000000,"numBlock20":0,"highestNum":12,"startFrom":10,)"
                        R"("gameDuration":12,"blocks":[[{"isNull":true},)"));
  EXPECT_THAT(text, testing::HasSubstr(R"([{"row":8,"col":0,"num":12,"hasCoin":true,)"
                                       R"("hasSpinWheel":false,"hasKey":false,"isNull":false},)"));
  EXPECT_THAT(text,
              testing::EndsWith(
                  R"("timeRemaining":6.5,"ContinueCount":1,"lastTimeSave":"-8584040017684775808",)"
                  R"("connectors":[{"connectedBlock":[{"row":8,"col":1},{"row":8,"col":0}]}],)"
                  R"("boosterUseCount":[{"useCount":2,"boosterType":"FreezeTime"}]})"));
  // Text to object closes the circle: a field that is written but not read back, or the reverse,
  // would show here.
  EXPECT_EQ(GameProgressSnapshot::FromJson(text), SmallGame());

  // A praise still owed is the one field that a game without one leaves out. The announcement of
  // Endless goes only with the first goal block's praise.
  const struct {
    Praise praise;
    bool announces;
    const char* end;
  } owed[] = {
      {Praise::FifthGoalBlock, false, R"("FreezeTime"}],"praiseDue":3})"},
      {Praise::FirstGoalBlock, false, R"("FreezeTime"}],"praiseDue":2})"},
      {Praise::FirstGoalBlock, true,
       R"("FreezeTime"}],"praiseDue":2,"praiseAnnouncesEndless":true})"},
  };
  // Each praise is tried by itself on a fresh sample, so the endings show exactly which keys it
  // adds.
  for (const auto& [praise, announces, end] : owed) {
    GameProgressSnapshot owing = SmallGame();
    owing.praiseDue = praise;
    owing.praiseAnnouncesEndless = announces;
    EXPECT_THAT(owing.ToJson(), testing::EndsWith(end));
    EXPECT_EQ(GameProgressSnapshot::FromJson(owing.ToJson()), owing) << end;
  }
  // The flag is set but not written beside these two, so only the text is compared: reading it
  // back gives a game without the flag.
  const std::pair<Praise, const char*> withoutTheAnnouncement[] = {
      {Praise::None, R"("FreezeTime"}]})"},
      {Praise::Milestone, R"("FreezeTime"}],"praiseDue":1})"}};
  for (const auto& [praise, end] : withoutTheAnnouncement) {
    GameProgressSnapshot owing = SmallGame();
    owing.praiseDue = praise;
    owing.praiseAnnouncesEndless = true;
    EXPECT_THAT(owing.ToJson(), testing::EndsWith(end));
  }
}

TEST(Snapshot, RefusesWhatCannotBeAGame) {
  // Brackets nested 100'000 deep would exhaust the stack of a reader that recurses without a
  // limit. It has to be refused like other bad text.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "null", "{}", "\xff", deep}) {
    EXPECT_FALSE(GameProgressSnapshot::FromJson(text)) << text.substr(0, 9);
  }
  // A block repeats its own row and column, and both must match its place in the grid: column 1
  // exists, but not for the block stored at /blocks/8/0. A number of 0 is refused as well, since
  // an empty cell is marked by isNull instead.
  const std::pair<const char*, json> damage[] = {
      {"/highestNum", 2},     {"/highestNum", 1e12},    {"/highestNum", "12"},
      {"/blocks", 7},         {"/blocks/8", "row"},     {"/blocks/8", json::array()},
      {"/blocks/8/0/row", 9}, {"/blocks/8/0/col", -1},  {"/blocks/8/0/col", 1},
      {"/blocks/8/0/num", 0}, {"/blocks/8/0/num", "4"},
  };
  for (const auto& [pointer, value] : damage) {
    EXPECT_FALSE(ReadWith(pointer, value)) << pointer << " = " << value;
  }
}

TEST(Snapshot, SmallDamageCostsOnlyWhatIsDamaged) {
  EXPECT_EQ(ReadWith("/score", "many").value().score, 0);
  EXPECT_EQ(ReadWith("/ContinueCount", -4).value().ContinueCount, 0);
  EXPECT_FALSE(ReadWith("/lastTimeSave", "soon").value().lastTimeSave);
  // A connector is dropped by itself when an end is off the board or, as with (8,2) and (8,0),
  // does not touch the other; the blocks stay.
  EXPECT_TRUE(ReadWith("/connectors/0/connectedBlock/0/row", 40).value().connectors.empty());
  EXPECT_TRUE(ReadWith("/connectors/0/connectedBlock/0/col", 2).value().connectors.empty());
  // The reader only caps the time at a huge value. Bringing it down to the game's own interval
  // happens when the board is restored.
  EXPECT_EQ(ReadWith("/timeRemaining", 1e12).value().timeRemaining, 1e9f);
  for (const json& praise : {json(5), json(-1), json("3")}) {
    EXPECT_EQ(ReadWith("/praiseDue", praise).value().praiseDue, Praise::None) << praise;
  }
  // Only true, and only beside the first goal block's praise, announces Endless.
  const std::pair<json, json> announcements[] = {{2, 1}, {2, "true"}, {3, true}, {0, true}};
  for (const auto& [praise, announces] : announcements) {
    json document = json::parse(SmallGame().ToJson());
    document["praiseDue"] = praise;
    document["praiseAnnouncesEndless"] = announces;
    EXPECT_FALSE(GameProgressSnapshot::FromJson(document.dump()).value().praiseAnnouncesEndless)
        << praise << ", " << announces;
  }
  // The board brings a block above the top back one below it.
  for (const double num : {2e6, 4e9, 1e300}) {
    // Named outside the check because the comma in {8, 0} would split the macro's arguments.
    const Cell cell{8, 0};
    EXPECT_EQ(ReadWith("/blocks/8/0/num", num).value().blocks[cell].num, 1'000'000) << num;
  }
}

}  // namespace
}  // namespace tessory
