/*
 * Builds the piggy bank popup as a frame with one content group, and returns the handles that the
 * animation works with. Children are added from back to front, and the coins' box goes between the
 * pig's two images, so that a coin passes behind the front and before the back.
 */
#include "rewards/piggy_bank/piggy_bank_view.h"

#include "art/icons.h"
#include "art/road.h"
#include "engine/kit/sparkles.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

// Clear of the board's dial, and near enough to the pig to read as one picture.
constexpr float kTitleY = 290;

}  // namespace

PiggyBankView BuildPiggyBankView(Node& node) {
  PiggyBankView view{.frame = BuildScreenFrame(node, sorting::kFirstPopup)};
  view.group = kit::AddGroup(*view.frame.panel, "Content");
  // Starts invisible; the screen's fade on entering brings it up.
  view.group->alpha = 0;
  Node& content = view.group->node();
  kit::AddDim(content, Constant::BACKGROUND_ALPHA);
  kit::AddRays(content, {0, 0}, 760, 0.55f);
  kit::AddGlow(content, {0, 0}, 560, 0.5f);
  kit::AddText(content, "Piggy Bank", kit::Heading(62), {{0, kTitleY}, {500, 90}});
  view.back = kit::AddImage(content, art::road::piggy_back).node();
  view.coinEffectParent = kit::AddBox(content, "Coins");
  view.front = kit::AddImage(content, art::road::piggy_front).node();
  kit::AddParticles(content, kit::Twinkle(460)).Play();

  const kit::Counter counter = kit::AddCounter(content, art::icons::coin, {{0, -226}, {230, 72}});
  counter.text->SetStyle(kit::Heading(46));
  view.coinTextHolder = counter.root;
  view.piggyQuantity = counter.text;
  // Only the recipe for a coin: the pool spawns the coins from it when they are needed.
  view.coin = {"PiggyCoin", [](Node& coin) {
                 coin.SetSize({62, 62}).Add<Image>(art::icons::coin);
               }};
  return view;
}

}  // namespace tessory
