/*
 * Builds the rating, notice and ad break panels and returns handles to the parts that their
 * screens use. The rating and ad break panels take a sliding frame. The notice has a plain one,
 * with a separate dim and a panel that starts at the hidden height. Its message and the block in
 * it are styled and placed later, by PopUpNoti.
 */
#include "screens/compliment/notice_views.h"

#include "art/icons.h"
#include "art/menus.h"
#include "art/road.h"
#include "engine/kit/sparkles.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"

namespace tessory {
namespace {

// A sunburst strong enough to show on paper.
void AddPaperRays(Node& parent, Vec2 at, float diameter) {
  kit::AddRays(parent, at, diameter).SetColor(Color::Hex(0xF7B53A, 0.6f));
}

void AddFiveStars(Node& sheet, float y) {
  for (int k = -2; k <= 2; ++k) {
    // The stars form an arc: the middle one is 96 wide and upright, and those at k = -2 and 2
    // stand 32 lower, 76 wide and turned by 18 and -18.
    const float size = 96.f - 10 * std::abs(k);
    Node& star = kit::AddIcon(sheet, art::icons::star, {82.f * k, y - 8 * k * k}, size).node();
    star.SetLocalAngle(-9.f * k);
    // Two yoyo loops grow a star and bring it back in 0.32 s. The start delay rises from 0 to 0.4
    // s across the row, so the pulse runs along it as a wave.
    Sequence(star)
        .Append(Scale(star, 1.18f, 0.16f).Loops(2, Loop::Yoyo))
        .AppendInterval(1.4f)
        .Delay(0.1f * (k + 2))
        .Loops(kForever);
  }
}

}  // namespace

TextStyle NoticeMessageStyle(bool aroundBlock) {
  TextStyle style = kit::Wrapped(kit::Ink(36));
  if (aroundBlock) {
    // The message holds a tab character, and this width makes it the gap in which the goal block
    // stands.
    style.tabWidth = 2.6f;
    style.lineSpacing = 1.75f;
  }
  return style;
}

RateUsView BuildRateUsView(Node& node) {
  RateUsView view{.frame = BuildSlidingFrame(node, sorting::kScreen)};
  Node& sheet = *kit::AddPanel(*view.frame.panel, {"RATE US", false}, {{0, 10}, {500, 560}}).root;
  AddFiveStars(sheet, 158);
  kit::AddText(sheet, "Enjoying Tessory?", kit::Ink(38), {{0, 52}, {420, 52}});
  kit::AddText(sheet, "A rating helps other players find the game.",
               {.size = 24, .color = kit::kSoftInk, .wrap = true}, {{0, -10}, {380, 66}});
  view.rate = kit::AddButton(sheet, {"RATE NOW", art::icons::heart}, {{0, -106}, {340, 96}});
  view.later =
      kit::AddButton(sheet, {.text = "LATER", .paint = kit::Paint::Wood}, {{0, -200}, {200, 68}});
  return view;
}

NotiView BuildNotiView(Node& node) {
  NotiView view{.frame = BuildScreenFrame(node, sorting::kFirstPopup)};
  view.overlay = kit::AddDim(node, 0);
  Node& panel = view.frame.panel->SetAnchoredY(Constant::HIDE_YPOSITION);
  // The dim joined the same node after the panel and would otherwise be drawn over it.
  panel.SetAsLastSibling();
  Node& sheet = *kit::AddPanel(panel, {"ENDLESS", false}, {{0, 10}, {500, 560}}).root;
  AddPaperRays(sheet, {0, 130}, 270);
  kit::AddIcon(sheet, art::menus::endless, {0, 130}, 130);
  view.lock = kit::AddIcon(sheet, art::icons::lock, {58, 86}, 70).node();

  view.message = kit::AddText(sheet, "", NoticeMessageStyle(false), {{0, -50}, {410, 150}});
  // One box for rays and block, so that PopUpNoti can move or hide both together.
  view.goal = kit::AddBox(sheet, "Goal");
  AddPaperRays(*view.goal, {0, 0}, 150);
  view.block = AddUIBlock(*view.goal, {0, 0}, 106);
  view.goal->SetLocalScale(0.68f);
  view.close = kit::AddButton(sheet, {"OK"}, {{0, -186}, {230, 88}});
  return view;
}

AdBreakView BuildAdBreakView(Node& node) {
  AdBreakView view{.frame = BuildSlidingFrame(node, sorting::kScreen)};
  Node& sheet =
      *kit::AddPanel(*view.frame.panel, {"AD BREAK", false, true}, {{0, 20}, {480, 460}}).root;
  kit::AddRays(sheet, {0, 26}, 380, 0.5f);
  kit::AddImage(sheet, art::road::teacup, {{0, 40}});
  kit::AddText(sheet, "Time for a short rest", kit::Light(30), {{0, -116}, {400, 42}});
  kit::AddText(sheet, "Your game will wait for you", {.size = 22, .color = kit::kGold},
               {{0, -158}, {400, 32}});
  view.stars = kit::AddBox(sheet, "Stars", {{0, 40}});
  view.stars->SetActive(false);
  ParticleSettings twinkle = kit::Twinkle(340);
  // Kept below the ribbon.
  twinkle.shapeSize.y = 260;
  view.stars->Add<ParticleSystem>(std::move(twinkle));
  return view;
}

}  // namespace tessory
