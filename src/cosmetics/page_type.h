#pragma once

namespace tessory {

// What a tab of the statistics or of the packages shows.
enum class PageType { DAY, MONTH, YEAR, THEMES, BLOCKS, COLLECTION, EFFECTS };

}  // namespace tessory
