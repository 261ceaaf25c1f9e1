#pragma once

#include "engine/core/node.h"

namespace tessory {

// Adds a screen under the name that opens it, with the view that `buildView` lays out.
template <class ScreenType, class View>
void AddScreen(Node& scene, const char* name, View (*buildView)(Node&)) {
  Node& node = scene.AddChild(name);
  node.Add<ScreenType>(buildView(node));
}

}  // namespace tessory
