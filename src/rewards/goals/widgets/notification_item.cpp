/*
 * Builds the goal banner and plays its finish. The builder lays out an overlay and a card and
 * hands their handles back in a view, whose content is then filled by Init and animated by
 * PlayAnimationCompleted. Init leaves the bar empty and the tick at scale 0, which is where the
 * animation needs to start, so it has to run before each showing.
 */
#include "rewards/goals/widgets/notification_item.h"

#include "art/icons.h"
#include "art/ui.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/sorting_layers.h"
#include "foundation/ui/tap_sounds.h"
#include "rewards/goals/widgets/goal_item.h"

namespace tessory {
namespace {

// A short text leaves room for a large check mark.
bool IsShort(std::string_view text) {
  // These 12 characters of markup are left out of the count, once: a text of 37 characters that
  // holds them still passes as short, while one of 26 without them doesn't.
  constexpr std::string_view kTagWords = "sprite index";
  return text.size() - (text.find(kTagWords) == text.npos ? 0 : kTagWords.size()) <= 25;
}

}  // namespace

void NotificationItem::Init(const Goal& goal) const {
  goalProgressbar->SetProgressbar(0);
  // Passing the required amount as the progress gives the text of a finished goal, whatever the
  // goal's own count is.
  goalProgressbar->Label().SetText(goal.ProgressText(goal.requiredData));
  txtGoal->SetText(goal.ShownDescription());
  // A growth left over from an earlier showing would scale the tick up again after the reset.
  KillTweens(tickSign);
  tickSign->SetLocalScale(0);
}

void NotificationItem::PlayAnimationCompleted() const {
  constexpr float kDelay = 0.1f;
  AudioManager::PlayEffect("goal_completed", kDelay);
  goalProgressbar->SetProgressbar(1, true, kDelay);
  const bool isShort = IsShort(txtGoal->text());
  tickSign->SetLocalPosition({0, isShort ? 15.12f : 7.2f});
  Scale(tickSign, isShort ? 1.8f : 1, 0.3f).Ease(Ease::OutBack).Delay(kDelay);
}

InGameNotificationView BuildInGameNotificationView(Node& node) {
  InGameNotificationView view;
  view.canvas = kit::AddCanvas(node, sorting::kGoalBanner);
  view.imgOverlay = kit::AddImage(node, art::ui::white);
  view.imgOverlay->node().SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  view.imgOverlay->node().SetSize({0, 190});
  view.imgOverlay->SetColor(kit::kDim.WithAlpha(0));
  view.imgOverlay->gradientTop = kWhite.WithAlpha(0.85f);
  view.imgOverlay->gradientBottom = kWhite.WithAlpha(0);

  view.rect = kit::AddBox(node, "Banner", {.anchor = anchor::kTop});
  Image& frame = kit::AddImage(*view.rect, art::ui::panel, {{0, -118}, {552, 138}});
  frame.sliceScale = 0.65f;
  frame.raycastTarget = true;
  Node& card = frame.node();
  view.button = card.Add<Button>();
  card.Add<ButtonTapSound>();
  kit::AddIcon(card, art::icons::cup, {-212, 3}, 78);
  view.notificationItem = {
      .txtGoal = kit::AddText(card, "", GoalTextStyle(24), {{42, 25}, {404, 40}}),
      .goalProgressbar = AddGoalProgressbar(card, {{2, -16}, {328, 30}}),
      .tickSign =
          kit::AddIcon(kit::AddBox(card, "Tick", {{212, -20}}), art::icons::tick, {0, 0}, 38)
              .node()};
  return view;
}

}  // namespace tessory
