/*
 * Checks the wheel's rules without launching the game: how a draw picks a segment, how a faulty
 * table is reported and how far the gift bar fills. The default weights serve both the exact draws
 * and the sampled ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "foundation/table.h"
#include "rewards/wheel/spin_wheel_datas.h"
#include "rewards/wheel/wheel_gifts.h"
#include "services/remote/remote_values.h"

namespace tessory {
namespace {

const auto kWeights = RemoteValues().SPIN_WHEEL_RATIO;

TEST(WheelPick, FollowsTheRunningSumsAndFallsBackOnTheFirstSegment) {
  // A segment ends just before its running sum: 149 is still in the first, whose weight is 150,
  // and 150 is in the second. The weights add up to 1000, so 1000 lies past them all and falls
  // back on segment 0.
  for (const auto& [draw, segment] : {std::pair{0, 0}, {149, 0}, {150, 1}, {999, 7}, {1000, 0}}) {
    EXPECT_EQ(PickSegment(kWeights, draw), segment) << draw;
  }
  constexpr std::array kOnes{1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(PickSegment(kOnes, 7), 7);
  EXPECT_EQ(PickSegment(kOnes, 8), 0);
}

TEST(WheelPick, MatchesItsWeights) {
  Random random(7);
  std::array<double, 8> perThousand{};
  // 200,000 draws at 1/200 each add up to 1000, the scale of the weights. The fixed seed makes the
  // run repeatable.
  for (int i = 0; i < 200'000; ++i) perThousand[PickSegment(kWeights, random)] += 1 / 200.0;
  for (size_t i = 0; i < kWeights.size(); ++i) EXPECT_NEAR(perThousand[i], kWeights[i], 4) << i;
}

TEST(WheelTable, NamesTheEntryAtFault) {
  const auto read = [](std::string_view ratios, std::string_view type, int quantity) {
    SpinWheelDatas::Read(TableEntry::Parse(
        "wheel.json",
        fmt::format(
            R"({{"ratios":{},"segments":[{{"type":"{}","quantity":{},"textColor":"#fff"}}]}})",
            ratios, type, quantity)));
  };
  const auto names = [](const char* text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { read("[1]", "Gem", 1); }, names("type"));
  EXPECT_THAT([&] { read("[1]", "Currency", 0); }, names("quantity"));
  EXPECT_THAT([&] { read("[1]", "Empty", 5); }, names("quantity"));
  EXPECT_THAT([&] { read("[-1]", "Currency", 5); }, names("ratios"));
  // The cases above are just as short but name another fault, so the entries are checked before
  // their number.
  EXPECT_THAT([&] { read("[1]", "Currency", 5); }, names("8 entries"));
}

TEST(WheelGifts, TheBarSkipsItsMarkers) {
  // Nine spins fill 0.1755, or 0.0195 each, while the tenth adds 0.1325 because the bar jumps past
  // the marker.
  const struct {
    int spins;
    size_t reached;
    float progress;
  } cases[] = {{-3, 0, 0},       {9, 0, 0.1755f}, {10, 1, 0.308f}, {20, 2, 0.54f},
               {35, 2, 0.7255f}, {50, 3, 1},      {700, 3, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(WheelGifts::GetHighlightIndex(c.spins), c.reached) << c.spins;
    EXPECT_NEAR(WheelGifts::GetProgress(c.spins), c.progress, 1e-5) << c.spins;
  }
}

}  // namespace
}  // namespace tessory
