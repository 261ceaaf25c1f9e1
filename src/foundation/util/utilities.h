#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/timing/routine.h"
#include "platform/time/date_time.h"

namespace tessory {

class Node;

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

namespace Utilities {

// "01:00", "25:01:01"; "--:--" for no time at all.
std::string GetFormattedTime(float seconds);
// What a block of that value reads.
std::string GetConvertedString(int value);
std::string ConvertToGradient(std::string_view text, std::string_view gradient);
// Reads a date in any of the common written forms; the earliest date when none fits.
DateTime ParseAny(std::string_view text);

void VibrateWeak();
void VibrateMedium();

// `target` followed by `items`, unless they share an element: then `target` alone.
template <class T>
std::vector<T> Add(std::vector<T> target, const std::vector<T>& items) {
  if (std::find_first_of(target.begin(), target.end(), items.begin(), items.end()) ==
      target.end()) {
    target.insert(target.end(), items.begin(), items.end());
  }
  return target;
}

void AnimateStarMoveTo1(Node& star, Vec2 target, Vec2 middle, float duration, float delay,
                        std::function<void()> onStart, std::function<void()> onComplete);
// Calls back whether a GET of the address succeeded.
void CheckInternetConnection(std::function<void(bool)> callback, const std::string& url);
// The delay is in real time.
Routine CallBlockCodeAfterDelay(std::function<void()> callback, float delay);

}  // namespace Utilities

namespace MaroviLibs::Utilities {

// 1 is "A", 26 "Z", 27 "AA"; nothing below 1.
std::string IntToLetters(int value);
constexpr Color ConvertToGrayScale(Color color) {
  const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {grey, grey, grey, color.a};
}
constexpr Color InvertColor(Color color) {
  return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}
Color CreateRandomColor();

std::string MyEscapeURL(std::string_view text);
// Opens the mail program on a letter to support. Does nothing without a support address.
void SendEmail(std::string_view subject, std::string_view userId);

using Matrix = std::vector<std::vector<int>>;
Matrix RotateMatrix(const Matrix& matrix, bool clockwise);
// 0 leaves it, 1 is a half turn, 2 a quarter turn clockwise and 3 one the other way.
Matrix GetRotatedMatrix(int turns, const Matrix& matrix);

}  // namespace MaroviLibs::Utilities
}  // namespace tessory
