#pragma once

namespace tessory {

class Node;

// Which pages are decoded ahead, on other threads, so that a screen finds them ready. A screen
// that slides in asks for its own as it starts; these are for those that would not have the time.

// Behind the launch screen: the first screens', the game's and home's, with all else that the
// main scene shows from its start.
void PrefetchFirstScreens(const Node& scene);
// From home: the screens and the panel that it opens whose first frame already draws a large
// page.
void PrefetchScreensFromHome();

}  // namespace tessory
