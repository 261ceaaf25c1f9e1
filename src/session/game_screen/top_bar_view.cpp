// The layout of everything above the board.
#include "art/fx.h"
#include "art/game.h"
#include "art/icons.h"
#include "art/menus.h"
#include "board/dynamic_grid.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/animator.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/effects/light_effect.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"
#include "session/game_screen/game_view.h"

namespace tessory {
namespace {

constexpr float kUpperRowY = 898;
constexpr float kLowerRowY = 796;
constexpr float kColumnX = 335;
// Above the middle of the board, which sits a little lower on narrow screens.
constexpr float kDialHeight = 650;
// HUD units for one world unit: the layout's height divided by the height that the camera sees,
// which is twice the half height. BuildDial uses it to carry the board's offset over to the HUD.
constexpr float kCellSize = kHudLayout.y / (2 * Camera::kHalfHeight);
// In menu units.
constexpr Vec2 kPillSize{174, 42};
constexpr float kPillFontSize = 27;
constexpr float kDialSize = 80;

Node& AddRect(Node& parent, std::string name, Vec2 at) {
  // Pieces start at scale 0 and stay unseen until one of the bar's entrance animations pops them
  // in.
  return kit::AddBox(parent, std::move(name), {at}).SetLocalScale(0);
}

Tween Cheer(Handle<Node> cup) {
  // A cheer that was cut short may have left the cup enlarged or tilted, so it starts from rest.
  cup->SetLocalScale(1).SetLocalAngle(0);
  return Sequence(cup)
      .Append(Scale(cup, 1.5f, 0.25f).Ease(Ease::OutBack))
      .Append(PunchRotation(cup, 22, 0.9f, 6))
      .Append(Scale(cup, 1, 0.25f).Ease(Ease::InBack));
}

void BuildRecords(Node& rect, TopBarView& view) {
  Node& space = AddMenuSpace(rect);
  // The rows are 898 - 796 = 102 HUD units apart, so each lies 51 from the middle, turned into
  // menu units. BuildTopBar places the rect at 847, which puts the rows back at 898 and 796.
  const float rowOffset = (kUpperRowY - kLowerRowY) / kHudPerMenuUnit / 2;

  const kit::Counter best = kit::AddCounter(space, art::icons::cup, {{0, rowOffset}, kPillSize});
  Node& cup = best.icon->node();
  // The sparkle is a child of the cup, so it follows the cup's scaling and turning.
  kit::AddIcon(cup, art::fx::sparkle, {-16, 4}, 20).node().Add<LightEffect>().loopTime = 4;
  view.txtBestScore = best.text;
  view.txtBestScore->SetFontSize(kPillFontSize);
  view.txtBestScore->SetColor(kit::kGold);
  view.anim = cup.Add<Animator>();
  // BestScoreAnim plays this animation by its name, so the two strings must stay the same.
  view.anim->Define("bestscore", [cup = Handle<Node>(cup)] { return Cheer(cup); });

  const kit::Counter goals = kit::AddCounter(space, {}, {{0, -rowOffset}, kPillSize});
  view.txtNumBlock20 = goals.text;
  // The width is kept and the height set to 27 * 1.05 = 28.35. Since the text shrinks to fit, this
  // box limits the larger sizes that OnNumBlockMaxChanged asks for.
  goals.text->node().SetSize({goals.text->node().Size().x, kPillFontSize * 1.05f});
  // The counter is given no sprite of its own. Its icon node carries the goal block and the crown
  // instead.
  view.zBlockUI = goals.icon->node();
  view.uiBlockMax = AddUIBlock(view.zBlockUI->AddChild("Small").SetLocalScale(0.86f), {0, 0}, 55);
  view.imgCrown = kit::AddIcon(*view.zBlockUI, art::icons::crown, {-17, 21}, 26);
  view.imgCrown->node().SetLocalAngle(25);
}

void BuildCoins(Node& rect, TopBarView& view) {
  view.canvasCoin = rect.Add<Canvas>(sorting::kRaisedCoinPanel);
  // With the override off, the coins are drawn in the bar's normal order. The raised layer takes
  // effect once the override is switched on.
  view.canvasCoin->overrideSorting = false;
  view.coins = kit::AddCounter(AddMenuSpace(rect), art::icons::coin, {.size = kPillSize}, true);
  view.coins.text->SetFontSize(kPillFontSize);
  // The resting place of the text, kept because the shop animations move the text away and need a
  // fixed point to return to.
  view.coinTextX = view.coins.text->node().LocalPosition().x;
}

void BuildBurst(Node& node) {
  node.SetLocalScale(MainCamera().WorldPerUnit(kMenuLayout));
  ParticleSettings stars = kit::StarBurst();
  // Playing on activation lets a burst taken from the pool again start without a separate call.
  stars.playOnActivation = true;
  auto& particles = node.Add<ParticleSystem>(std::move(stars));
  particles.sorting = sorting::kGameScreen + 1;
  // The burst hands itself back to the pool when its particles stop, so whoever spawns it need not
  // keep track of it.
  particles.stopped.Connect(node, [&node] { GPoolManager::I().Despawn(&node); });
}

}  // namespace

TopBarView BuildTopBar(Node& panel) {
  // On a tall screen the rows move up and the score grows into the room.
  const float spare = SpareHeight(panel);
  // With 100 units to spare the bar rises by 20, the score gives back 8 of them and so rises by
  // 12, and its font grows from 96 to 106. With none to spare the offsets are 0.
  Node& bar = kit::AddBox(panel, "TopBar", {{0, spare * 0.2f}});
  TopBarView view;
  // The pause button and the coins share this canvas, so switching its override on lifts both
  // together.
  view.raised = bar.AddChild("Raised").Add<Canvas>(sorting::kScreen + 50);
  view.raised->overrideSorting = false;
  // The order here must match the indexes of TopBarView. ShrinkTopBar relies on the records and
  // score standing before the pause button, and the stagger follows the same order.
  view.rects = {AddRect(bar, "Records", {-kColumnX, (kUpperRowY + kLowerRowY) / 2}),
                AddRect(bar, "Score", {0, kUpperRowY - 4 - spare * 0.08f}),
                AddRect(view.raised->node(), "Pause", {463, kUpperRowY}),
                AddRect(view.raised->node(), "Coins", {kColumnX + 2, kLowerRowY})};

  BuildRecords(*view.rects[TopBarView::kRecords], view);
  view.txtScore = kit::AddText(*view.rects[TopBarView::kScore], "0",
                               kit::Heading(96 + spare * 0.1f), {.size = {300, 150}});
  // It comes and goes with the score, but stands beside the pause button.
  Node& mode = kit::AddBox(*view.rects[TopBarView::kScore], "Mode");
  // The node hangs under the score, so the score's position is taken off again. With no spare
  // height this gives 463 - 112 - 0 = 351 across and 898 - 894 = 4 up.
  mode.SetAnchoredPosition(view.rects[TopBarView::kPause]->AnchoredPosition() - Vec2(112, 0) -
                           view.rects[TopBarView::kScore]->AnchoredPosition());
  view.btnMode = kit::AddIconButton(AddMenuSpace(mode), art::menus::endless, {.size = {52, 54}});
  view.pauseGroup = view.rects[TopBarView::kPause]->Add<CanvasGroup>();
  view.btnPause = kit::AddIconButton(AddMenuSpace(*view.rects[TopBarView::kPause]),
                                     art::icons::pause, {.size = {52, 54}});
  BuildCoins(*view.rects[TopBarView::kCoins], view);
  return view;
}

DialView BuildDial(Node& panel) {
  // The grid's offset is in world units, so kCellSize turns it into HUD units and the dial follows
  // the board on narrow screens.
  const float y = kDialHeight + DynamicGrid::OffsetPosition() * kCellSize;
  DialView view{.group = kit::AddGroup(panel, "Dial", {{0, y}, {1, 1}})};
  // The dial is laid out invisible and has to be revealed before the player sees it.
  view.group->alpha = 0;
  Node& space = AddMenuSpace(view.group->node());
  // Parts join the node in the order of the calls below, from the face to the hub, so moving a
  // call changes how they are stacked. The fill settings matter for the two radial parts.
  const auto addPart = [&](Sprite sprite) -> Image& {
    Image& part = kit::AddIcon(space, sprite, {0, 0}, kDialSize);
    part.fillOrigin = FillOrigin::Top;
    part.fillClockwise = false;
    return part;
  };

  view.imgProgressbarGlow = kit::AddGlow(space, {0, 0}, kDialSize * 2.2f, 0);
  view.imgProgressbarGlow->SetActive(false);
  addPart(art::game::dial_face);
  view.imageProgressbar = addPart(art::game::dial_fill);
  view.imageProgressbar->fillMethod = FillMethod::Radial360;
  // A second copy of the fill in full flash colour, switched off for now, so the frozen look can
  // be shown without altering the normal fill.
  view.imgFreezedProgressbar = addPart(art::game::dial_fill);
  view.imgFreezedProgressbar->fillMethod = FillMethod::Radial360;
  view.imgFreezedProgressbar->flashAmount = 1;
  view.imgFreezedProgressbar->SetActive(false);
  addPart(art::game::dial_glass);
  view.rectNeedle = addPart(art::game::dial_needle).node().SetLocalAngle(90);
  view.imageClock = addPart(art::game::dial_hub);
  view.burst = Template("DialBurst", BuildBurst);
  return view;
}

}  // namespace tessory
