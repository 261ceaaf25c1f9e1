#pragma once

#include "engine/ui/scroll_view.h"

namespace tessory::sdk {

// Fills a box on paper with a vertical scroll view, and a thumb that shows where in it one is.
ScrollView& AddScrollArea(Node& box);

}  // namespace tessory::sdk
