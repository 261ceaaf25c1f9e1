/*
 * Lays out the share card in four ways during a running game and checks that each gives a
 * different picture. The pictures share one file name, so each is read into a set before the next
 * replaces it. Two equal pictures would count once and leave the set short.
 */
#include <set>

#include "menus_fixture.h"
#include "screens/share/game_over_share_social.h"
#include "session/game_over/state_end.h"

namespace tessory {
namespace {

using ShareCardTest = MenusTest;

TEST_F(ShareCardTest, EachLayoutSharesAPictureOfItsOwn) {
  const std::function<void(GameOverShareSocial&)> layouts[] = {
      [](auto& card) { card.SetText(4315, 2, 25); },
      [](auto& card) { card.SetText("01:12:35", "12:35", "09:41"); },
      [](auto& card) { card.SetText2("5x", "15x", "--"); },
      [](auto& card) { card.SetText("I made it all the way to 25!"); }};
  Play();
  Node& node = SceneRoot().AddChild("Card");
  auto& card = node.Add<GameOverShareSocial>(BuildShareCardView(node));

  std::set<std::string> pictures;
  for (const auto& layOut : layouts) {
    StateEnd::I().JustPressShareScreenShot = false;
    card.SetBlock(25);
    layOut(card);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "share"; }, 1));
    pictures.insert(platform::ReadFile(game.machine.files.DataPath("screenshot.png")).value());
    // An overlay left open would satisfy the next round's wait before its picture was taken.
    Tap("Overlay.Close");
    game.Wait(1);
  }
  EXPECT_EQ(pictures.size(), std::size(layouts));
}

}  // namespace
}  // namespace tessory
