/*
 * Flattens a node tree into a sorted list of graphics. Collect walks the tree parent first,
 * handing each child its own copy of the inherited transform, clip, sorting and alpha, so siblings
 * do not affect one another. Build then sorts the items back to front, and Raycast reads the same
 * list from the other end.
 */
#include "engine/gfx/display_list.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/gfx/canvas.h"

namespace tessory {

void DisplayList::Build(const Node& root, const Rect& view) {
  items_.clear();
  // Collect applies the root's own transform itself, so it starts from that of the parent.
  Collect(root, {.toWorld = root.Parent() ? root.Parent()->ToWorld() : Affine{}, .clip = view});
  std::ranges::sort(items_, {}, [](const Item& item) {
    // The sequence is unique, so graphics of equal layer and order keep their tree order even
    // though the sort is not stable.
    return std::tuple(item.sorting.layer, item.sorting.order, item.sequence);
  });
}

Graphic* DisplayList::Raycast(Vec2 world) const {
  for (const Item& item : items_ | std::views::reverse) {
    const Placement& place = item.placement;
    if (!item.takesTouches || !place.clip.Contains(world)) continue;
    const auto toLocal = place.toWorld.Inverse();
    // A transform without an inverse, as with a scale of zero, cannot be hit.
    if (toLocal && place.rect.Contains(toLocal->Apply(world))) return item.graphic;
  }
  return nullptr;
}

void DisplayList::Collect(const Node& node, Inherited state) {
  const auto [canvas, group, graphic] = node.visuals();
  // This ends the whole branch, whereas a disabled graphic further down leaves out only itself.
  if (!node.IsActive() || (canvas && !canvas->IsEnabled())) return;

  state.toWorld = state.toWorld * node.ToParent();
  if (canvas && canvas->overrideSorting) state.sorting = canvas->sorting;
  if (group) {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    state.alpha *= Clamp01(group->alpha);
    state.blocksRaycasts &= group->blocksRaycasts;
  }
  if (graphic && graphic->IsEnabled()) {
    const Color tint = graphic->tint.WithAlpha(graphic->tint.a * state.alpha);
    items_.push_back({.graphic = graphic,
                      .placement = {state.toWorld, node.LocalRect(), tint, state.clip},
                      .sorting = graphic->sorting.value_or(state.sorting),
                      .sequence = static_cast<int>(items_.size()),
                      .takesTouches = graphic->raycastTarget && state.blocksRaycasts});
  }
  if (node.ClipsChildren()) {
    // Set after the node's own graphic is listed, so it limits only the children. A turned node
    // clips to its upright bounds.
    state.clip = state.clip.Intersection(state.toWorld.Bounds(node.LocalRect()));
  }
  for (const auto& child : node.Children()) Collect(*child, state);
}

}  // namespace tessory
