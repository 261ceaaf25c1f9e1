/*
 * Builds the node trees of the pause, settings and mode screens and of the bar above the privacy
 * page. Each builder sets up a frame or canvas, hangs a panel or bar on it, fills that with
 * children and returns handles to the parts that change or take clicks later. No click is bound
 * here; that is left to whoever receives the view. Positions are relative to the parent node, so
 * moving a sheet moves all that lies on it.
 */
#include "screens/menus/menu_views.h"

#include "art/icons.h"
#include "art/menus.h"
#include "art/ui.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

using kit::Paint;

constexpr float kShortcutPitch = 124;
// Shared by the copy button and its inset, so that the area to tap matches the well that is seen.
constexpr Vec2 kIdWell{392, 104};

TextStyle Soft(float size, TextAlign align = TextAlign::Center) {
  return {.size = size, .color = kit::kSoftInk, .align = align};
}

// Slots count from the middle of the row: -1, 0 and 1 land at x -124, 0 and 124. Neighbouring
// labels, 96 wide, keep 28 between them. The label is a child of the button and moves with it.
kit::PushButton AddShortcut(Node& row, int slot, Sprite icon, std::string name) {
  const float x = kShortcutPitch * slot;
  const kit::PushButton button = kit::AddIconButton(row, icon, {{x, 0}, {76, 80}});
  kit::AddText(button->node(), std::move(name), kit::Ink(19), {{0, -56}, {96, 26}});
  return button;
}

struct ModeLook {
  Sprite icon;
  const char* name;
  const char* aim;
};

// Returns the button and hands the tick back through the last parameter, since the caller files it
// under the mode's number.
kit::PushButton AddModeCard(Node& sheet, const ModeLook& look, float y, Handle<Node>& tick) {
  const Vec2 size{416, 132};
  const kit::PushButton button = kit::AddBareButton(sheet, {{0, y}, size});
  Node& card = kit::AddImage(*button.content, art::ui::card, {.size = size}).node();
  kit::AddIcon(card, look.icon, {-144, 2}, 92);
  // The two lines differ in width, so their centres differ to share one left edge: 18 - 204 / 2
  // and 13 - 194 / 2 both give -84.
  kit::AddText(card, look.name, kit::Ink(36, TextAlign::Left), {{18, 22}, {204, 46}});
  kit::AddText(card, look.aim, Soft(20, TextAlign::Left), {{13, -20}, {194, 30}});
  Node& box = kit::AddImage(card, art::ui::inset, {{160, 2}, {56, 56}}).node();
  // At 68 the tick is larger than its box of 56 and reaches over the rim.
  tick = kit::AddIcon(box, art::icons::check, {4, 6}, 68).node();
  return button;
}

}  // namespace

PauseView BuildPauseView(Node& node) {
  PauseView view{.frame = BuildSlidingFrame(node, sorting::kScreen)};
  Node& sheet = *kit::AddPanel(*view.frame.panel, {"PAUSED", false}, {{0, -16}, {480, 720}}).root;
  view.themedFrame = sheet.Get<Image>();
  view.switches = AddSwitches(sheet, 174);
  view.resume = kit::AddButton(sheet, {"RESUME", art::icons::play}, {{0, -10}, {392, 100}});
  // Two buttons 192 wide, centred at -100 and 100, leave a gap of 8 and span -196 to 196, which is
  // the width of the 392 button above.
  view.replay = kit::AddButton(sheet, {"REPLAY", art::icons::replay, Paint::Gold, 25},
                               {{-100, -112}, {192, 80}});
  view.home =
      kit::AddButton(sheet, {"HOME", art::icons::home, Paint::Blue, 25}, {{100, -112}, {192, 80}});
  Node& row = kit::AddBox(sheet, "Shortcuts", {{0, -224}});
  view.tutorial = AddShortcut(row, -1, art::icons::help, "Tutorial");
  view.leaderboard = AddShortcut(row, 0, art::icons::podium, "Ranks");
  view.chooseMode = AddShortcut(row, 1, art::menus::endless, "Mode");
  return view;
}

SettingView BuildSettingView(Node& node) {
  SettingView view{.frame = BuildScreenFrame(node, sorting::kFirstPopup)};
  view.overlay = kit::AddDim(node, 0);
  // The overlay was added after the panel and would be drawn over it. Moving the panel to the end
  // puts it back on top.
  view.frame.panel->SetAsLastSibling();
  const kit::Panel panel = kit::AddPanel(*view.frame.panel, {"SETTINGS"}, {{0, 10}, {480, 660}});
  Node& sheet = *panel.root;
  view.close = panel.close;
  view.switches = AddSwitches(sheet, 144);
  view.help =
      kit::AddButton(sheet, {"HELP", art::icons::help, Paint::Gold, 23}, {{-100, -32}, {192, 76}});
  view.contact = kit::AddButton(sheet, {"CONTACT", art::icons::mail, Paint::Gold, 23},
                                {{100, -32}, {192, 76}});
  view.privacy = kit::AddButton(sheet, {"PRIVACY POLICY", art::icons::shield, Paint::Blue, 25},
                                {{0, -116}, {392, 76}});

  view.copy = kit::AddBareButton(sheet, {{0, -228}, kIdWell});
  // Both texts start empty and are filled through their handles.
  Node& well = kit::AddImage(*view.copy.content, art::ui::inset, {.size = kIdWell}).node();
  // The long id gets a line of its own rather than shrinking out of reach.
  view.playerId = kit::AddText(well, "", kit::Wrapped(kit::Ink(20)), {{0, 14}, {356, 52}});
  view.tapToCopy = kit::AddText(well, "", Soft(20), {{0, -30}, {368, 28}});
  return view;
}

ChooseModeView BuildChooseModeView(Node& node) {
  ChooseModeView view{.frame = BuildSlidingFrame(node, sorting::kScreen)};
  const kit::Panel panel = kit::AddPanel(*view.frame.panel, {"GAME MODE"}, {{0, 20}, {500, 410}});
  view.close = panel.close;
  // The cards are 132 high and their centres 144 apart, at 62 and -82, which leaves 12 between
  // them. The tick's index has to equal the mode's number, because StateChooseMode casts the index
  // back to a Mode; here Classic is 1 and Endless 0.
  view.classic = AddModeCard(*panel.root, {art::menus::numbers, "Classic", "Merge up to 25"}, 62,
                             view.ticks[1]);
  view.endless = AddModeCard(*panel.root, {art::menus::endless, "Endless", "Go as high as you can"},
                             -82, view.ticks[0]);
  return view;
}

PolicyView BuildPolicyView(Node& node) {
  Canvas& canvas = kit::AddCanvas(node, sorting::kBusyOverlay);
  // The bar starts hidden, and PolicyController switches this canvas on and off with the page.
  canvas.SetEnabled(false);
  kit::AddBackdrop(node);
  // Anchored to both top corners, the bar is as wide as its parent: the width of 0 is what it adds
  // to that. The pivot at the top makes its height of 86 reach downward.
  Node& bar = node.AddChild("Bar").SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  bar.SetPivot(anchor::kTop).SetSize({0, 86});
  kit::AddText(bar, "PRIVACY POLICY", kit::Heading(36), {.size = {400, 56}});
  return {
      canvas, bar,
      kit::AddIconButton(bar, art::icons::close, {{-46, 0}, {62, 66}, anchor::kRight}, Paint::Red)};
}

}  // namespace tessory
