/*
 * Hit-tests a pixel against the overlay's display list, then the game's, and walks up from the hit
 * node to find who gets the press and who may swipe. Press fixes both targets and the stage for
 * the whole touch; Hold advances swipe, hover and drag in that order; Release and Cancel end the
 * touch through Finish. A non-null stage_ marks a press under way, and Current needs it. Tappables
 * runs the same hit test backwards, looking for a pixel that reaches a given control.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/stage.h"

namespace tessory {
namespace {

// How far a press must move to become a swipe, in world units.
constexpr float kSwipeThreshold = 0.15f;

template <class Listener>
Listener* As(Component& component) {
  return component.IsEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (As<Listener>(*component)) return node;
    }
  }
  return nullptr;
}

// Takes its own handle, and goes by index: a listener may destroy the node or add components.
template <class Listener>
void Send(Handle<Node> node, void (Listener::*event)(const Pointer&), const Pointer& pointer) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Listener* listener = As<Listener>(*node->Components()[i])) (listener->*event)(pointer);
  }
}

}  // namespace

void PointerRouter::Press(PixelPoint at) {
  // Comes before pixel_ changes, so a press still under way ends at its own last position and its
  // listeners get their up before the new down.
  Cancel();
  pixel_ = at;
  Refresh();
  Node* hit = Hit(at);
  // A press on nothing still takes the game stage: IsDown holds and Current has a camera, while
  // the empty handles receive no events.
  stage_ = hit ? &hit->stage() : &game_;
  pressedAt_ = stage_->camera().ToWorld(at);
  pressed_ = NearestWith<PointerListener>(hit);
  scroller_ = NearestWith<SwipeListener>(hit);
  hovering_ = true;
  pressUnderWay_ = presses_++;
  Send(pressed_, &PointerListener::OnPointerDown, Current());
}

void PointerRouter::Hold() {
  if (!IsDown()) return;
  heldAt_ = pixel_;
  TrackSwipe();
  TrackHover();
  Send(pressed_, &PointerListener::OnPointerDrag, Current());
}

void PointerRouter::Release(PixelPoint at) {
  pixel_ = at;
  // A pointer that moved since the last Hold gets one more, so a quick flick can still become a
  // swipe and the drag reaches the final position.
  if (at.x != heldAt_.x || at.y != heldAt_.y) Hold();
  if (!IsDown()) return;
  TrackHover();
  Finish(hovering_);
}

void PointerRouter::Cancel() {
  if (IsDown()) Finish(false);
}

void PointerRouter::Finish(bool mayClick) {
  const Pointer pointer = Current();
  // Cleared once Current has used it and before any event, so a listener that calls Cancel here
  // can't finish the same press twice.
  stage_ = nullptr;
  Send(pressed_, &PointerListener::OnPointerUp, pointer);
  if (mayClick) Send(pressed_, &PointerListener::OnPointerClick, pointer);
  if (std::exchange(swiping_, false)) Send(scroller_, &SwipeListener::OnSwipeEnd, pointer);
  pressUnderWay_ = -1;
}

void PointerRouter::TrackSwipe() {
  const Pointer pointer = Current();
  // Measured from the start of the press, not from the last frame: 0.1 units away is still a
  // press, 0.2 begins the swipe, and that same frame also sends the first OnSwipe.
  if (!swiping_ && scroller_ && Distance(pointer.world, pressedAt_) > kSwipeThreshold) {
    swiping_ = true;
    Send(scroller_, &SwipeListener::OnSwipeBegin, pointer);
  }
  if (swiping_) Send(scroller_, &SwipeListener::OnSwipe, pointer);
}

void PointerRouter::TrackHover() {
  if (!pressed_) return;
  Refresh();
  // A swipe counts as leaving the object, which sends OnPointerExit and, through hovering_, rules
  // out the click.
  const bool over = !swiping_ && NearestWith<PointerListener>(Hit(pixel_)) == pressed_.Get();
  if (std::exchange(hovering_, over) == over) return;
  Send(pressed_, over ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit,
       Current());
}

void PointerRouter::Refresh() {
  overlayList_.Build(overlay_.Root(), overlay_.camera().View());
  gameList_.Build(game_.Root(), game_.camera().View());
}

Node* PointerRouter::Hit(PixelPoint at) const {
  // Both lists are as old as the last Refresh, so callers refresh first.
  Graphic* hit = overlayList_.Raycast(overlay_.camera().ToWorld(at));
  if (!hit && !gameBlocked_) hit = gameList_.Raycast(game_.camera().ToWorld(at));
  return hit ? &hit->node() : nullptr;
}

Pointer PointerRouter::Current() const {
  return {pixel_, stage_->camera().ToWorld(pixel_), pressedAt_};
}

std::vector<PointerRouter::Tappable> PointerRouter::Tappables() {
  Refresh();
  std::vector<Tappable> found;
  AddTappables(game_, found);
  AddTappables(overlay_, found);
  return found;
}

void PointerRouter::AddTappables(Stage& stage, std::vector<Tappable>& found) const {
  stage.Root().ForEach<Component>([&](Component& component) {
    const auto* listener =
        component.IsActiveAndEnabled() ? As<PointerListener>(component) : nullptr;
    if (!listener || listener->TapName().empty()) return;
    if (const auto at = ReachablePoint(component.node())) {
      found.push_back({std::string(listener->TapName()), *at});
    }
  });
}

// The centre where it can be reached, else a point nearer an edge.
std::optional<PixelPoint> PointerRouter::ReachablePoint(const Node& node) const {
  // Fractions of the node's size: on a 100 x 50 rectangle, 0.4 upwards is 20 from the centre, 5
  // inside the edge.
  static constexpr Vec2 kProbes[] = {{0, 0}, {0, 0.4f}, {0, -0.4f}, {-0.4f, 0}, {0.4f, 0}};
  const Rect rect = node.LocalRect();
  for (const Vec2 probe : kProbes) {
    const Vec2 world = node.LocalToWorld(rect.Center() + rect.Size() * probe);
    const PixelPoint exact = node.stage().camera().ToPixel(world);
    // Rounded before the test, so the pixel returned is the very one that was tested.
    const PixelPoint at{std::round(exact.x), std::round(exact.y)};
    if (NearestWith<PointerListener>(Hit(at)) == &node) return at;
  }
  return std::nullopt;
}

}  // namespace tessory
