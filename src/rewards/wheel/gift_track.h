#pragma once

#include <array>

#include "engine/gfx/canvas.h"
#include "rewards/wheel/wheel_gifts.h"

namespace tessory {

class Chest;
class Gift;
class GoalProgressbar;
class PointManager;

// The bar over the wheel, which shows the counted spins and the gifts that they have reached.
struct GiftTrack {
  void UpdateAllUIInProgressbar() const;
  // These take the number of gifts reached.
  void HighlightChest(size_t reached) const;
  void UpdateUIGift(size_t reached) const;
  // After the last gift: everything goes dark, and then the bar runs back.
  void PlayRestart() const;

  Handle<CanvasGroup> group;
  Handle<GoalProgressbar> progressbar;
  Handle<PointManager> pointManager;
  std::array<Handle<Chest>, WheelGifts::kCount> chests;
  std::array<Handle<Gift>, WheelGifts::kCount> gifts;
};

// `at` is the middle of the bar.
GiftTrack BuildGiftTrack(Node& parent, Vec2 at);

}  // namespace tessory
