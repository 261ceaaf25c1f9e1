/*
 * Lays out the reward screen: rays and a pile of coins, an offer group with bar, needle and two
 * buttons, six loose coins and the amount. The content starts at alpha 0, and the amount is added
 * last so that it is drawn over the coins.
 */
#include "screens/compliment/get_reward_view.h"

#include "art/fx.h"
#include "art/icons.h"
#include "art/road.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/button_watch_rewarded_video.h"

namespace tessory {
namespace {

constexpr Vec2 kPrizeAt{0, 172};
constexpr std::array<Vec2, 6> kCoinsAt{
    {{-124, -52}, {124, -52}, {-146, 22}, {146, 22}, {-104, 88}, {104, 88}}};

void AddOffer(Node& offer, GetRewardView& view) {
  view.bar = kit::AddImage(offer, art::road::bar[0], {{0, -82}});
  view.bar->node().SetLocalScale(1.15f);
  // A child of the bar, so it shares the bar's scale: -48 here is -55.2 in the offer.
  view.needle = kit::AddImage(view.bar->node(), art::road::needle, {{0, -48}}).node();
  view.bonus = AddButtonWatchRewardedVideo(offer, "Claim", {{0, -248}, {350, 104}});
  view.claim =
      kit::AddButton(offer, {.text = "Claim", .paint = kit::Paint::Gold}, {{0, -352}, {210, 72}});
}

}  // namespace

GetRewardView BuildGetRewardView(Node& node) {
  GetRewardView view{.frame = BuildScreenFrame(node, sorting::kScreen)};
  view.group = kit::AddGroup(*view.frame.panel, "Content");
  view.group->alpha = 0;
  Node& content = view.group->node();
  kit::AddDim(content, Constant::BACKGROUND_ALPHA);
  view.light = kit::AddIcon(content, art::fx::rays, kPrizeAt, 680);
  view.light->tint = Color::Hex(0xFFD98A, 0.65f);
  kit::AddTitle(content, "REWARD", {{0, 346}, {320, 84}});
  kit::AddIcon(content, art::icons::coins_pile, kPrizeAt, 200);
  view.offer = kit::AddGroup(content, "Offer");
  AddOffer(view.offer->node(), view);
  for (const Vec2 at : kCoinsAt) {
    view.coins.push_back(kit::AddIcon(content, art::icons::coin, kPrizeAt + at, 66));
    // Coins lean by their side: x = -124 gives an angle of about 20.7, and x = 124 gives -20.7.
    view.coins.back()->node().SetLocalAngle(-at.x / 6);
  }
  view.reward = kit::AddText(content, "", kit::Heading(72), {{0, 28}, {400, 100}});
  return view;
}

}  // namespace tessory
