/*
 * Lays out the gift bar and redraws it from the record that WheelGifts keeps. The track stores no
 * progress itself: a full update reads the spin count, turns it into a number of gifts reached,
 * and passes that on to the markers and chests. Whether a gift has been taken is looked up afresh
 * on each redraw, so the record must be changed before the drawing calls.
 */
#include "rewards/wheel/gift_track.h"

#include "art/icons.h"
#include "art/ui.h"
#include "art/wheel.h"
#include "rewards/goals/chest.h"
#include "rewards/goals/goal_progressbar.h"
#include "rewards/goals/point_manager.h"
#include "rewards/wheel/gift.h"

namespace tessory {
namespace {

constexpr float kBarWidth = 400;
constexpr float kChestSize = 70;

// Centres a marker between two neighbouring progress points, with 1 as the end for the last gift.
// Points of 0.2 and 0.3 give (0.25 - 0.5) * 400 = -100, measured from the bar's middle.
float MarkerX(size_t index) {
  const auto& points = WheelGifts::listProggress;
  const float end = index + 1 < WheelGifts::kCount ? points[2 * index + 2] : 1;
  return ((points[2 * index + 1] + end) / 2 - 0.5f) * kBarWidth;
}

}  // namespace

void GiftTrack::UpdateAllUIInProgressbar() const {
  const int count = WheelGifts::GetStopCount();
  const size_t reached = WheelGifts::GetHighlightIndex(count);
  // No gift reached means a new round, so the old marks go before the chests and gifts below read
  // them.
  if (reached == 0) WheelGifts::DeleteGiftsCollected();
  // From a count to an index: three reached highlights marker 2, and none gives -1, which
  // PlayRestart also passes.
  pointManager->SetHighLight(static_cast<int>(reached) - 1);
  progressbar->SetProgressbar(WheelGifts::GetProgress(count), true);
  HighlightChest(reached);
  // Passing 0 keeps every gift from pulsing; those already taken still turn grey.
  UpdateUIGift(0);
}

void GiftTrack::HighlightChest(size_t reached) const {
  for (size_t i = 0; i < chests.size(); ++i) {
    const bool isTaken = WheelGifts::IsGiftCollected(i);
    chests[i]->SetChestOpen(i < reached && isTaken);
    // A gift that is reached but not taken glows with its chest shut; once taken, the chest is
    // open and dark.
    if (i < reached && !isTaken) {
      chests[i]->ShowLight();
    } else {
      chests[i]->HideLight();
    }
  }
}

void GiftTrack::UpdateUIGift(size_t reached) const {
  for (size_t i = 0; i < gifts.size(); ++i) {
    const bool isTaken = WheelGifts::IsGiftCollected(i);
    gifts[i]->SetActiveAnimation(i < reached && !isTaken, isTaken);
  }
}

void GiftTrack::PlayRestart() const {
  pointManager->SetHighLight(-1);
  HighlightChest(0);
  UpdateUIGift(0);
  progressbar->SetProgressbar(0, true, 0.5f);
}

GiftTrack BuildGiftTrack(Node& parent, Vec2 at) {
  GiftTrack track{.group = kit::AddGroup(parent, "Gifts", {at, {kBarWidth, 1}})};
  Node& node = track.group->node();
  kit::AddImage(node, art::ui::rounded, {{-10, 42}, {kBarWidth + 104, 150}})
      .SetColor(Color::Hex(0x6B4121, 0.85f));
  track.progressbar = AddGoalProgressbar(node, {.size = {kBarWidth, 28}});
  kit::AddIcon(node, art::icons::wheel, {-kBarWidth / 2 - 14, 2}, 56);

  std::array<Vec2, WheelGifts::kCount> markers;
  for (size_t i = 0; i < markers.size(); ++i) {
    markers[i] = {MarkerX(i), 0};
    track.chests[i] =
        AddChest(node, art::wheel::gift[i], art::wheel::gift_open[i], {MarkerX(i), 55}, kChestSize);
    track.chests[i]->SetQuantity(WheelGifts::GIFT_REWARDS[i], true);
    track.gifts[i] = Gift::AddTo(node, {MarkerX(i), 96});
    track.gifts[i]->SetQuantity(WheelGifts::GIFT_REWARDS[i]);
  }
  track.pointManager = AddPointManager(node, markers, 46);
  // The first stop time has no marker, so it is left out.
  track.pointManager->Init(std::span(WheelGifts::stopTimes).subspan(1));
  return track;
}

}  // namespace tessory
