/*
 * Covers shared groundwork: the ticking of behaviours, event posts, a spawn pool, a polling pool
 * and data tables. Several tests compare order or addresses, because those show which object was
 * served and not just how many.
 */
#include <gmock/gmock.h>

#include "foundation/core/event_dispatcher.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/core/polling_pool.h"
#include "foundation/core/update_manager.h"
#include "foundation/table.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using CoreTest = EngineTest;

struct Ticker : OverridableBehaviour {
  explicit Ticker(Action action) : tick(std::move(action)) {}
  void UpdateMe() override { tick(); }
  Action tick;
};

TEST_F(CoreTest, BehavioursAreTickedInOrderEvenWhileInactiveUnlessTheyOptOut) {
  std::string ticks;
  const auto add = [&](char name) -> Ticker& {
    return Root().AddChild("t").Add<Ticker>([&, name] { ticks += name; });
  };
  Ticker &a = add('a'), &b = add('b'), &c = add('c');
  RunFrames(1);
  a.SetActive(false);
  b.SetActive(false);
  b.updateWhenDisabled = false;
  RunFrames(1);
  c.node().Destroy();
  b.SetActive(true);
  RunFrames(1);
  // The three frames give abc, ac and ab: an inactive a still ticks, b stays out while its flag is
  // off, and c is gone after Destroy.
  EXPECT_EQ(ticks, "abcacab");
  EXPECT_EQ(UpdateManager::I().node().Name(), "[@UpdateManager]");
}

TEST_F(CoreTest, APostKeepsTheListenersItStartedWith) {
  Node &first = Root().AddChild("first"), &second = Root().AddChild("second");
  std::vector<int64_t> heard;
  RegisterListener(first, EventID::OnScoreChanged, [&](int64_t score) {
    heard.push_back(score);
    RemoveListener(second, EventID::OnScoreChanged);
  });
  RegisterListener(second, EventID::OnScoreChanged,
                   [&](int64_t score) { heard.push_back(-score); });
  PostEvent(EventID::OnScoreChanged, 1);
  PostEvent(EventID::OnScoreChanged, 2);
  PostEvent(EventID::OnBestScoreChanged, 3);
  // The second listener is removed during the first post but still hears it, as -1. The next post
  // reaches the first listener alone, and the other event reaches neither.
  EXPECT_THAT(heard, ElementsAre(1, -1, 2));
}

TEST_F(CoreTest, ThePoolReusesCopiesAndOnlyWarnsOfMisuse) {
  const LogCapture log;
  const Template thing("Thing", [](Node&) {});
  GPoolManager& pool = GPoolManager::I();
  Node *first = pool.Spawn(thing), *second = pool.Spawn(thing);
  EXPECT_NE(first, second);

  pool.Despawn(first);
  // Returning the same node twice costs one warning and changes nothing, so the next spawn still
  // gets it.
  pool.Despawn(first);
  EXPECT_EQ(log.Count("Unknown Despawn Object"), 1);
  EXPECT_EQ(pool.Spawn(thing), first);

  Time::SetScale(0);
  // The delay runs in real time, so a scale of 0 does not hold it up.
  pool.Despawn(second, 0.5f);
  RunSeconds(0.5f);
  EXPECT_THAT(pool.GetAllActiveBlock(thing), ElementsAre(Handle<Node>(first)));
  pool.DespawnAll(thing);
  EXPECT_THAT(pool.GetAllActiveBlock(thing), testing::IsEmpty());
}

TEST_F(CoreTest, APolledItemComesBackOnlyInALaterFrame) {
  struct IdlePool : PollingPool<Component> {
    using PollingPool::PollingPool;
    // Every item counts as free, so having been handed out in this frame is what keeps Get from
    // giving it again.
    bool IsActive(const Component&) const override { return false; }
  } pool(Template("Item", [](Node& node) { node.Add<Component>(); }));
  const Component* first = &pool.Get();
  EXPECT_NE(&pool.Get(), first);
  RunFrames(1);
  EXPECT_EQ(&pool.Get(), first);
}

TEST_F(CoreTest, ABrokenTableNamesTheEntryAtFault) {
  const auto table =
      TableEntry::Parse("shop.json", R"({"rows": [{"price": 5}, {"price": "free"}]})");
  // Entry 0 passes with 5; the string in entry 1 throws, and the path in the message counts from
  // 0.
  EXPECT_THAT(
      [&] { table["rows"].List([](const TableEntry& row) { return row["price"].AsInt(); }); },
      testing::ThrowsMessage<FatalError>(
          "The table shop.json/rows[1]/price must be a whole number"));
}

}  // namespace
}  // namespace tessory
