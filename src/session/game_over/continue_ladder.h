#pragma once

#include <string_view>
#include <vector>

namespace tessory {

// What one continue may be paid with.
struct ContinueEntry {
  int video = 0;
  int coins = 0;

  bool AllowsVideo() const { return video == 1; }
  bool operator==(const ContinueEntry&) const = default;
};

// The prices of a game's continues, in the order they are used. The last one repeats.
class ContinueLadder {
 public:
  // Reads "1|30,0|300". A number that is missing, unreadable or negative counts as 0.
  explicit ContinueLadder(std::string_view text);

  // The first entry with neither a video nor a price ends the continues.
  bool CanContinue(int continueCount) const;
  ContinueEntry EntryFor(int continueCount) const;

 private:
  std::vector<ContinueEntry> entries_;
};

}  // namespace tessory
