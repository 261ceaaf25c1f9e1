/*
 * Parses the text of continue prices into a list that is never empty, then looks entries up by the
 * number of continues already used.
 */
#include "session/game_over/continue_ladder.h"

#include <algorithm>
#include <charconv>

namespace tessory {
namespace {

// Takes what stands before the separator off the front of the text.
std::string_view TakeField(std::string_view& text, char separator) {
  // Without a separator the whole text is the field, and the capped removal leaves the text empty.
  const std::string_view field = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), field.size() + 1));
  return field;
}

int ReadNumber(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Trailing characters, as in "12x", give 0. So does an overflow, which leaves the number
  // untouched.
  return end == text.end() ? std::max(number, 0) : 0;
}

}  // namespace

ContinueLadder::ContinueLadder(std::string_view text) {
  do {
    std::string_view entry = TakeField(text, ',');
    entries_.push_back({ReadNumber(TakeField(entry, '|')), ReadNumber(TakeField(entry, '|'))});
  } while (!text.empty());
}

bool ContinueLadder::CanContinue(int continueCount) const {
  // "1|30,0|0" stops at index 1, so only count 0 may continue.
  const auto stop = std::find(entries_.begin(), entries_.end(), ContinueEntry{});
  return stop == entries_.end() || continueCount < stop - entries_.begin();
}

ContinueEntry ContinueLadder::EntryFor(int continueCount) const {
  return entries_[std::clamp(continueCount, 0, static_cast<int>(entries_.size()) - 1)];
}

}  // namespace tessory
