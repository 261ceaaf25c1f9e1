/*
 * Builds the nodes of the daily bonus pop-up and moves the highlight among its days.
 * BuildDailyBonusView fills a struct of handles, first from the grid of seven days and then from
 * the foot, where the claim buttons and the countdown share one place. Texts that depend on the
 * data or the date start empty and are filled in later. Highlight and StopLights work through the
 * handles alone, and can be called repeatedly.
 */
#include "rewards/bonus/daily_bonus_view.h"

#include "art/fx.h"
#include "art/goals.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"

namespace tessory {
namespace {

// Two rows of three, and the seventh day across the foot.
constexpr std::array<Vec2, kBonusDays> lightPositions{{{-140.59f, 75.791f},
                                                       {0.8f, 75.791f},
                                                       {142.1f, 75.791f},
                                                       {-141.2f, -74.9f},
                                                       {0.7f, -74.9f},
                                                       {142.3f, -74.9f},
                                                       {0.7f, -225}}};
constexpr Vec2 sizePanelHighlightSmall{142.1f, 151};
constexpr Vec2 sizePanelHighlightBig{425.6f, 149};
constexpr Vec2 kGridCenter{0, 108};
constexpr Vec2 kTreasure{-92, -2};
constexpr float kFootY = -250;
constexpr Color kLightColor = Color::Hex(0xFFB52E);

Vec2 FrameSize(int day) {
  return day == kLastBonusDay ? sizePanelHighlightBig : sizePanelHighlightSmall;
}
kit::Box CardBox(int day) { return {lightPositions[day], FrameSize(day) - 8.f}; }

DailyItem& AddDay(Node& grid, int day) {
  Node& cell = kit::AddBox(grid, "Day", CardBox(day));
  if (day == kLastBonusDay) {
    return cell.Add<DailyItem>(kit::AddIcon(cell, {}, kTreasure, 150),
                               kit::AddText(cell, "", kit::Outlined(36), {{94, -16}, {196, 50}}),
                               kit::AddText(cell, "", kit::Outlined(26), {{94, 28}}));
  }
  return cell.Add<DailyItem>(
      kit::AddIcon(cell, {}, {0, 3}, day == 0 ? 56 : 68),
      kit::AddText(cell, "", kit::Ink(22), {{0, -45}, {116, 30}}),
      kit::AddText(cell, "", {.size = 20, .color = kit::kSoftInk}, {{0, 52}}));
}

// The tick is a child of the overlay, so switching the overlay on or off takes both.
TickSign AddTick(Node& grid, int day) {
  Image& overlay = kit::AddImage(grid, art::ui::inset, CardBox(day));
  overlay.SetAlpha(0.8f);
  return {overlay, kit::AddIcon(overlay.node(), art::icons::tick, {0, 2}, 66)};
}

Image& AddLight(Node& grid, Vec2 at, float size) {
  Image& light = kit::AddIcon(grid, art::fx::rays, at, size);
  light.SetColor(kLightColor);
  return light;
}

// Adds the grid in layers and not day by day: the cards, then the lit background and the lights,
// then the contents and ticks, and last the sparkles, frame and label. That way one shared
// highlight comes between any card and its prize.
void AddDays(DailyBonusView& view, Node& grid) {
  for (int day = 0; day < kBonusDays; ++day) {
    kit::AddImage(grid, day == kLastBonusDay ? art::goals::card_royal : art::ui::card,
                  CardBox(day));
  }
  view.highlightBackground = kit::AddImage(grid, art::goals::card_lit);
  view.lightSmall = AddLight(grid, {0, 0}, 138);
  // The big light and the sparkles are children of the grid, not of the seventh cell, so the
  // cell's own place has to be added: {0.7 - 92, -225 - 2} is {-91.3, -227}.
  const Vec2 treasure = lightPositions[kLastBonusDay] + kTreasure;
  // The rays are 220 across and the seventh card only 141 high, so this window clips them to 128.
  Node& window = kit::AddBox(grid, "Window", {treasure - Vec2(0, -4), {220, 128}});
  view.lightBig = AddLight(window.SetClipsChildren(true), {0, 0}, 220);
  for (int day = 0; day < kBonusDays; ++day) {
    view.items[day] = AddDay(grid, day);
    view.checkedDays[day] = AddTick(grid, day);
    // Adding kGridCenter turns a cell's place in the grid into one in the paper. Half of that is
    // midway to the paper's origin, and the shift then moves it left and up: the first day gives
    // about {-130.3, 201.9}.
    view.middlePoints[day] = (kGridCenter + lightPositions[day]) * 0.5f + Vec2(-60, 110);
  }
  view.particles = kit::AddParticles(grid, kit::Twinkle(140), treasure);
  view.highlightFrame = kit::AddImage(grid, art::goals::day_frame).node();
  view.dayLabel = kit::AddBox(grid, "DayLabel");
  Node& tab = kit::AddImage(*view.dayLabel, art::goals::day_tab, {{0, 57}}).node();
  view.txtDay = kit::AddText(tab, "", kit::Outlined(19), {{0, 1}, {108, 30}});
}

// The group goes on the button's own node, so either claim can be switched off by itself.
SlidingButton Sliding(Button& button) { return {button.node().Add<CanvasGroup>(), button}; }

void AddFoot(DailyBonusView& view, Node& paper) {
  view.buttons = kit::AddBox(paper, "Buttons", {{0, kFootY}}).SetLocalScale(0.94f);
  // The buttons get no place of their own here; the pop-up sets their x when it slides them in.
  view.claim =
      Sliding(*kit::AddButton(*view.buttons, {"Claim", {}, kit::Paint::Gold}, {.size = {180, 84}}));
  view.btnVideo = AddButtonWatchRewardedVideo(*view.buttons, "Claim", {.size = {240, 84}});
  view.claimBonus = Sliding(*view.btnVideo->button());

  // Lies where the buttons are, so the pop-up shows one and hides the other.
  view.panelNextTime = kit::AddImage(paper, art::ui::inset, {{0, kFootY}, {418, 78}}).node();
  kit::AddIcon(*view.panelNextTime, art::icons::clock, {-168, 0}, 56);
  kit::AddText(*view.panelNextTime, "Next bonus in", kit::Ink(23), {{-50, 0}, {170, 40}});
  view.txtTimer = kit::AddText(*view.panelNextTime, "", kit::Outlined(30), {{118, 0}, {152, 44}});
}

void Rest(Image& light) {
  // The tweens must end first, or a running loop would write its own angle and scale over the
  // reset.
  KillTweens(light.node());
  light.node().SetLocalAngle(0).SetLocalScale(1);
}

}  // namespace

// Only adds the marks of the new day. The bounce and the gradient of a day marked earlier stay
// until that item's ResetUI, so the items are reset before this is called.
void DailyBonusView::Highlight(int index) const {
  const bool isLast = index == kLastBonusDay;
  const Vec2 at = lightPositions[index];
  items[index]->PlayAnimationBounceText();
  items[index]->MakeTextRewardGradient();
  dayLabel->SetAnchoredPosition(at).SetActive(!isLast);
  highlightFrame->SetAnchoredPosition(at).SetSize(FrameSize(index));
  highlightBackground->node().SetAnchoredPosition(at).SetSize(FrameSize(index) - 15.f);
  // The last day keeps its own colour.
  highlightBackground->SetAlpha(isLast ? 0.12f : 1);
  // Ticks the days before this one: index 3 ticks days 0, 1 and 2. The day itself gets its tick
  // when it is claimed.
  for (int day = 0; day < kBonusDays; ++day) checkedDays[day].SetActive(day < index);

  // Also ends the endless tweens of an earlier call, which would otherwise pile up on the same
  // light.
  StopLights();
  particles->Play();
  // The big light stays fixed behind the treasure, so only the small one has to move.
  if (!isLast) lightSmall->node().SetAnchoredPosition(at);
  Image& light = isLast ? *lightBig : *lightSmall;
  light.SetActive(true);
  RotateBy(light, -360, 8).Loops(kForever, Loop::Incremental);
  Scale(light, 0.8f, 1).Loops(kForever, Loop::Yoyo);
}

void DailyBonusView::StopLights() const {
  // Either light may be the one in use, so both are reset.
  for (Image* light : {lightSmall.Get(), lightBig.Get()}) {
    Rest(*light);
    light->SetActive(false);
  }
  particles->Stop();
}

DailyBonusView BuildDailyBonusView(Node& node) {
  DailyBonusView view;
  // Comes first, since the grid and the foot are hung on the paper that it makes.
  view.sheet = BuildRewardSheet(node, "DAILY BONUS", {{0, 6}, {506, 664}});
  Node& paper = *view.sheet.paper.root;
  AddDays(view, kit::AddBox(paper, "Days", {kGridCenter}));
  AddFoot(view, paper);
  return view;
}

}  // namespace tessory
