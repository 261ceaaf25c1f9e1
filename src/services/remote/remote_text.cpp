/*
 * Parses text strictly: a reader that meets something it cannot read gives nothing, so callers can
 * keep their old value. ReadNumber is the base of the numeric readers, ReadWhole narrows it to
 * whole numbers, and ReadList applies either one to the parts that Split cuts. Split returns
 * views, so the text must outlive them.
 */
#include "services/remote/remote_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace tessory::remote {
namespace {

constexpr int kLargestWhole = std::numeric_limits<int>::max();

// Within the range of an int, with blanks allowed around it.
std::optional<double> ReadNumber(std::string_view text) {
  // In a text of blanks, min keeps this cut within the text. The next search then finds nothing,
  // npos + 1 wraps to 0, and from_chars fails on the empty rest.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto read = std::from_chars(text.data(), end, number);
  const bool isRead = read.ec == std::errc() && read.ptr == end;
  // The comparison also refuses inf and nan, which from_chars can read.
  return isRead && std::abs(number) <= kLargestWhole ? std::optional(number) : std::nullopt;
}

template <class T, class Read>
std::optional<std::vector<T>> ReadList(std::string_view text, size_t count, Read read) {
  std::vector<T> numbers;
  for (const std::string_view item : Split(text, ',')) {
    const auto number = read(item);
    if (!number) return std::nullopt;
    numbers.push_back(static_cast<T>(*number));
  }
  // Surplus items are dropped, but only after each has been read: with count 2, "1,2,3" gives 1
  // and 2, while "1,2,x" gives nothing.
  if (numbers.size() < count) return std::nullopt;
  numbers.resize(count);
  return numbers;
}

bool IsLadderNumber(std::string_view text) {
  constexpr size_t kMostDigits = 10;
  // Digits alone rule out forms that ReadWhole accepts, such as 1e3 or -5. ReadWhole then refuses
  // an empty text and ten digits above the int limit.
  return text.size() <= kMostDigits && text.find_first_not_of("0123456789") == text.npos &&
         ReadWhole(text);
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // "a,,b" gives three parts, the middle one empty. An empty text gives one empty part, so callers
  // may read parts[0] untested.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

std::optional<int> ReadWhole(std::string_view text) {
  const auto number = ReadNumber(text);
  if (!number || *number != std::trunc(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<bool> ReadSwitch(std::string_view text) {
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

std::optional<std::vector<float>> ReadTimes(std::string_view text, size_t count) {
  const auto times = ReadList<float>(text, count, ReadNumber);
  // Tested after the conversion to float, where a tiny number can become 0. count must be above 0,
  // as min needs an element.
  return times && std::ranges::min(*times) > 0 ? times : std::nullopt;
}

std::optional<std::vector<int>> ReadWeights(std::string_view text, size_t count) {
  const auto weights = ReadList<int>(text, count, ReadWhole);
  if (!weights || std::ranges::min(*weights) < 0) return std::nullopt;
  // Added in 64 bits, since two weights near the int limit would overflow an int.
  const int64_t sum = std::accumulate(weights->begin(), weights->end(), int64_t{0});
  return sum > 0 && sum < kLargestWhole ? weights : std::nullopt;
}

bool IsContinueLadder(std::string_view text) {
  constexpr size_t kSteps = 4;
  const auto steps = Split(text, ',');
  return steps.size() == kSteps && std::ranges::all_of(steps, [](std::string_view step) {
           const auto numbers = Split(step, '|');
           return numbers.size() == 2 && std::ranges::all_of(numbers, IsLadderNumber);
         });
}

}  // namespace tessory::remote
