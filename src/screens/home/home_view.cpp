#include "screens/home/home_view.h"

#include "art/icons.h"
#include "art/menus.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

constexpr Vec2 kLogoAt{0, 250};
// A screen taller than the layout shares its spare height out evenly above the logo, between the
// logo and the mode buttons, and below them: each group holds the place of its anchor, one third of
// the way from the top or the bottom, and sits at the middle on a screen of the layout's shape.
constexpr float kThird = 1.0f / 3;
constexpr float kGroupShift = kMenuLayout.y / 6;
constexpr kit::Box kUpperGroup{{0, -kGroupShift}, {}, {0.5f, 2 * kThird}};
constexpr kit::Box kLowerGroup{{0, kGroupShift}, {}, {0.5f, kThird}};
// Narrow enough to keep clear of the screen's edges, and hidden behind a popup.
constexpr Vec2 kLogoSize{480, 120};
constexpr Vec2 kModeButton{360, 106};
constexpr float kIconPitch = 107;
// The wood reaches this far above the screen, for the slide's overshoot.
constexpr float kOvershootRoom = 160;

void AddScenery(Node& panel) {
  kit::AddBackdrop(panel).node().SetSize({0, kOvershootRoom}).SetAnchoredY(kOvershootRoom / 2);
  Node& upper = kit::AddBox(panel, "Logo", kUpperGroup);
  kit::AddRays(upper, kLogoAt, 860, 0.5f);
  Node& logo = kit::AddImage(upper, art::ui::logo, {kLogoAt, kLogoSize}).node();
  MoveAnchoredY(logo, kLogoAt.y + 8, 1.8f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  ParticleSettings twinkle = kit::Twinkle(500);
  twinkle.shapeSize.y = 190;
  twinkle.rate = 3;
  kit::AddParticles(upper, twinkle, kLogoAt).Play();
}

void AddTopBar(Node& panel, HomeView& view) {
  view.coins =
      kit::AddCounter(panel, art::icons::coin, {{124, -52}, {184, 46}, anchor::kTopLeft}, true);
  view.settings =
      kit::AddIconButton(panel, art::icons::gear, {{-52, -52}, {64, 68}, anchor::kTopRight});
  view.tutorial =
      kit::AddIconButton(panel, art::icons::help, {{-126, -52}, {64, 68}, anchor::kTopRight});
}

void AddModeButtons(Node& panel, HomeView& view) {
  Node& modes = kit::AddBox(panel, "Modes", kLowerGroup);
  view.classic = kit::AddButton(modes, {"CLASSIC", art::menus::numbers, kit::Paint::Green, 46},
                                {{0, 50}, kModeButton});
  view.collection = view.classic.icon;
  view.endless = kit::AddButton(modes, {"ENDLESS", art::menus::endless, kit::Paint::Gold, 46},
                                {{0, -74}, kModeButton});
  view.endlessLock = kit::AddIcon(*view.endless.content, art::icons::lock, {166, 34}, 54).node();
}

void AddIconRow(Node& panel, HomeView& view) {
  Node& row = kit::AddBox(panel, "Icons", {{0, 282}, {}, anchor::kBottom});
  const auto add = [&row](int slot, const char* name, Sprite icon) -> HomeButton& {
    return HomeButton::Add(row, name, icon, {kIconPitch * slot, 0});
  };
  view.dailyBonus = add(-2, "Bonus", art::icons::gift);
  view.dailyGoal = add(-1, "Goals", art::icons::cup);
  view.spinWheel = add(0, "Spin", art::icons::wheel);
  view.packages = add(1, "Looks", art::icons::brush);
  view.freeCoin = add(2, "Coins", art::icons::coin);

  Node& pill = kit::AddImage(row, art::ui::pill, {{0, -38}, {92, 28}}).node();
  view.spinTimer = kit::AddText(pill, "", kit::Light(17), {{0, 1}, {80, 24}});
  pill.SetActive(false);
}

void AddShelf(Node& panel, HomeView& view) {
  Node& shelf = kit::AddImage(panel, art::ui::pill, {{0, 132}, {344, 72}, anchor::kBottom}).node();
  const auto add = [&shelf](float x, Sprite icon) {
    kit::PushButton button = kit::AddBareButton(shelf, {{x, 1}, {76, 72}});
    button.icon = kit::AddIcon(*button.content, icon, {0, 0}, 50);
    return button;
  };
  view.statistics = add(-120, art::icons::chart);
  view.leaderboard = add(-40, art::icons::podium);
  view.rate = add(40, art::icons::star);
  view.share = add(120, art::icons::share);
  view.rateStars = kit::AddParticles(view.rate->node(), kit::StarBurst());
}

}  // namespace

HomeView BuildHomeView(Node& node) {
  HomeView view{.frame = BuildScreenFrame(node, sorting::kHome)};
  Node& panel = *view.frame.panel;
  AddScenery(panel);
  AddTopBar(panel, view);
  AddModeButtons(panel, view);
  AddIconRow(panel, view);
  AddShelf(panel, view);
  return view;
}

}  // namespace tessory
