#pragma once

#include <string>
#include <vector>

#include "engine/gfx/display_list.h"
#include "engine/input/pointer.h"

namespace tessory {

// Turns the one pointer's presses, moves and releases into calls on the objects under it.
class PointerRouter {
 public:
  struct Tappable {
    std::string name;
    PixelPoint at;
  };

  PointerRouter(Stage& game, Stage& overlay) : game_(game), overlay_(overlay) {}

  void Press(PixelPoint at);
  void Move(PixelPoint at) { pixel_ = at; }
  // Once a frame, after the frame's events.
  void Hold();
  void Release(PixelPoint at);
  // Ends the press without a click.
  void Cancel();

  // While set, touches reach only the overlay.
  void SetGameBlocked(bool blocked) { gameBlocked_ = blocked; }

  bool IsDown() const { return stage_ != nullptr; }
  // A number for the press under way, new with each press and kept up to its click; -1 without one.
  int64_t PressUnderWay() const { return pressUnderWay_; }
  PixelPoint Position() const { return pixel_; }
  // Every control that a touch would reach and work right now, in tree order.
  std::vector<Tappable> Tappables();

 private:
  void Refresh();
  Node* Hit(PixelPoint at) const;
  Pointer Current() const;
  void TrackSwipe();
  void TrackHover();
  void Finish(bool mayClick);
  void AddTappables(Stage& stage, std::vector<Tappable>& found) const;
  std::optional<PixelPoint> ReachablePoint(const Node& node) const;

  Stage& game_;
  Stage& overlay_;
  DisplayList gameList_, overlayList_;
  bool gameBlocked_ = false;

  PixelPoint pixel_;
  PixelPoint heldAt_;
  // The press under way: its stage, who got it, and who may take it as a swipe.
  Stage* stage_ = nullptr;
  Vec2 pressedAt_{0, 0};
  Handle<Node> pressed_;
  Handle<Node> scroller_;
  bool hovering_ = false;
  bool swiping_ = false;
  int64_t presses_ = 0;
  int64_t pressUnderWay_ = -1;
};

}  // namespace tessory
