/*
 * Checks that a placeholder fills the banner's frame while there is no ad, gives way once a banner
 * has loaded, and that the frame hides with the banner. Ads are off before the launch, so no
 * banner can load early.
 */
#include "services/ads/ads_manager.h"
#include "services/ads/banner_calculator.h"
#include "support/game_fixture.h"

namespace tessory {
namespace {

using BannerTest = GameTest;

TEST_F(BannerTest, TheFrameHoldsThePlaceUntilABannerHasLoadedAndHidesWithIt) {
  game.SetAds(AdsMode::None);
  game.Launch();
  ASSERT_TRUE(game.WaitUntil([] { return BannerCalculator::Find() != nullptr; }));
  game.Wait(5);
  const Node& frame = *BannerCalculator::I().node().Children().front();
  const Node& placeholder = *frame.Children().front();
  EXPECT_TRUE(placeholder.IsActive());

  game.SetAds(AdsMode::Normal);
  EXPECT_TRUE(game.WaitUntil([&] { return !placeholder.IsActive(); }, 60));
  EXPECT_TRUE(frame.IsActive());

  AdsManager::I().HideBanner();
  EXPECT_FALSE(frame.IsActive());
}

}  // namespace
}  // namespace tessory
