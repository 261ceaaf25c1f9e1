/*
 * Walks a node tree and asks the sprite library to prefetch the page of each sprite image it
 * meets.
 */
#include "engine/gfx/page_prefetch.h"

#include "engine/core/node.h"
#include "engine/core/per_run.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_library.h"

namespace tessory {
namespace {

void Visit(const Node& node, const std::function<bool(const Node&)>& skip, SpriteLibrary& library) {
  // A node without a graphic, or with one of another kind, gives null and is passed over.
  const auto* image = dynamic_cast<const Image*>(node.visuals().graphic);
  if (image && image->sprite()) library.Prefetch(library.Frame(image->sprite()));
  for (const auto& child : node.Children()) {
    // Tested on children only, so the root is visited even when inactive. An empty `skip` must not
    // be called, as std::function would throw.
    if (child->IsActiveSelf() && !(skip && skip(*child))) Visit(*child, skip, library);
  }
}

}  // namespace

void PrefetchPagesUnder(const Node& root, const std::function<bool(const Node&)>& skip) {
  Visit(root, skip, PerRun<SpriteLibrary>());
}

void PrefetchPageOf(Sprite sprite) {
  SpriteLibrary& library = PerRun<SpriteLibrary>();
  library.Prefetch(library.Frame(sprite));
}

}  // namespace tessory
