#pragma once

namespace tessory {

// What a tab of the packages screen shows.
enum class PageType { THEMES = 3, BLOCKS, COLLECTION, EFFECTS };

}  // namespace tessory
