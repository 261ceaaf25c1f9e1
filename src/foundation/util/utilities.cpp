/*
 * Gathers small helpers for text, dates, colours, timed callbacks and integer grids. Most stand
 * alone; the date reader tries a table of written forms through ParseDate before it falls back to
 * ISO, and SendEmail builds its link with MyEscapeURL. Those that reach outside go through
 * Device() for the network, the settings and the system.
 */
#include "foundation/util/utilities.h"

#include <cctype>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "platform/http.h"
#include "platform/storage/settings.h"

namespace tessory {
namespace {

// Month first comes before day first, as it is the form that the game writes.
constexpr const char* kDateForms[] = {"%m/%d/%Y", "%d/%m/%Y", "%d.%m.%Y", "%Y-%m-%d",
                                      "%Y/%m/%d", "%d-%m-%Y", "%d %b %Y", "%b %d, %Y"};
// The empty form at the end accepts a date without a time, which then counts as midnight.
constexpr const char* kTimeForms[] = {" %I:%M:%S %p", " %H:%M:%S", "T%H:%M:%S", " %H:%M", ""};
// A shorter year is an abbreviation or damage.
constexpr int kFirstYear = 1000;

std::optional<DateTime> ParseDate(const std::string& text, const std::string& form) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), form.c_str(), &fields);
  // strptime returns where it stopped. Text left over means that the form matched only the
  // beginning, so another form has to be tried.
  if (!rest || *rest) return std::nullopt;
  const int year = fields.tm_year + 1900, month = fields.tm_mon + 1;
  // strptime takes any day up to 31 whatever the month, so 02/30/2024 is turned down here.
  if (year < kFirstYear || fields.tm_mday > DateTime::DaysInMonth(year, month)) return std::nullopt;
  // strptime also accepts a leap second, 60, which is brought back to 59.
  return DateTime(year, month, fields.tm_mday, fields.tm_hour, fields.tm_min,
                  std::min(fields.tm_sec, 59));
}

}  // namespace

namespace Utilities {

std::string GetFormattedTime(float seconds) {
  // Written this way round, the test also catches NaN, which would be undefined to convert to an
  // integer.
  if (!(seconds > 0)) return "--:--";
  const auto whole = static_cast<int64_t>(seconds);
  const std::string minutes = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  // Hours appear from 3600 seconds on and are not wrapped at a day: 3725 gives "01:02:05" and 125
  // gives "02:05".
  return whole < 3600 ? minutes : fmt::format("{:02}:{}", whole / 3600, minutes);
}

std::string GetConvertedString(int value) {
  // Both conditions are needed: with skin 0 even the highest values are written as digits.
  const bool isUnlimited =
      value >= Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS && GameData::GetCurrentSkin() != 0;
  return isUnlimited ? "UL" : std::to_string(value);
}

std::string ConvertToGradient(std::string_view text, std::string_view gradient) {
  return fmt::format(R"(<gradient="{}"><color=white>{}</color></gradient>)", gradient, text);
}

DateTime ParseAny(std::string_view text) {
  // strptime needs a terminated string, which a view does not promise.
  const std::string terminated(text);
  // The first form that fits wins. "03/04/2024" is read as March 4, while "25/12/2024" fails as
  // month 25 and goes on to the day-first form.
  for (const char* date : kDateForms) {
    for (const char* time : kTimeForms) {
      if (const auto parsed = ParseDate(terminated, std::string(date) + time)) return *parsed;
    }
  }
  const auto iso = DateTime::FromIso(text);
  // The ISO result is held to the same first year as the forms above.
  return iso && iso->Year() >= kFirstYear ? *iso : DateTime::Min();
}

void VibrateWeak() { VibrateManager::Haptic(platform::HapticKind::MediumImpact); }
void VibrateMedium() { VibrateManager::Haptic(platform::HapticKind::MediumImpact); }

void AnimateStarMoveTo1(Node& star, Vec2 target, Vec2 middle, float duration, float delay,
                        Action onStart, Action onComplete) {
  MovePath(star, {middle, target}, duration)
      .Ease(Ease::OutQuad)
      .Speed(0.3f)
      .Delay(delay)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}

void CheckInternetConnection(std::function<void(bool)> callback, const std::string& url) {
  // The closure owns the callback, so it does not depend on this call's stack frame.
  Device().http.Get(url, [callback = std::move(callback)](const platform::HttpResponse& response) {
    callback(response.Ok());
  });
}

// The callback is taken by value so that the coroutine's frame keeps it through the wait. A
// reference could dangle by then.
Routine CallBlockCodeAfterDelay(Action callback, float delay) {
  co_await RealSeconds(delay);
  callback();
}

}  // namespace Utilities

namespace MaroviLibs::Utilities {

std::string IntToLetters(int value) {
  constexpr int kLetters = 26;
  std::string letters;
  // There is no digit for zero, hence the 1 taken off first. For 28, 27 % 26 gives "B" and 27 / 26
  // leaves 1, which puts "A" in front: "AB".
  for (; value > 0; value = (value - 1) / kLetters) {
    letters.insert(letters.begin(), static_cast<char>('A' + (value - 1) % kLetters));
  }
  return letters;
}

Color CreateRandomColor() {
  return {EffectRng().Value(), EffectRng().Value(), EffectRng().Value(), 1};
}

std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  // The bytes must be unsigned: isalnum is undefined for negative values, and those above 127 are
  // to print as two hex digits. A space becomes %20, and a two-byte UTF-8 letter becomes two
  // escapes.
  for (const unsigned char c : text) {
    const bool isSafe = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    escaped += isSafe ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

void SendEmail(std::string_view subject, std::string_view userId) {
  const std::string address = Device().settings.GetString("support.email");
  if (address.empty()) return;
  platform::System& system = Device().system;
  const std::string body = fmt::format(
      "\n\n\n\n\n\nApp name: Tessory\nVersion: {}\nLanguage: {}\nModel: {}\nOS: {}\nUser ID: {}",
      TESSORY_VERSION, system.Language(), system.DeviceModel(), system.OperatingSystem(), userId);
  // Subject and body are escaped because a raw "&" or line break would cut the link short.
  system.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject),
                             MyEscapeURL(body)));
}

Matrix RotateMatrix(const Matrix& matrix, bool clockwise) {
  // The width comes from the first row, so all rows must be equally long. An empty matrix stays
  // empty.
  const size_t rows = matrix.size(), columns = rows ? matrix[0].size() : 0;
  Matrix turned(columns, std::vector<int>(rows));
  for (size_t i = 0; i < columns; ++i) {
    for (size_t j = 0; j < rows; ++j) {
      // Clockwise, {{1, 2}, {3, 4}} becomes {{3, 1}, {4, 2}}: the first column read upwards is the
      // new first row.
      turned[i][j] = clockwise ? matrix[rows - 1 - j][i] : matrix[j][columns - 1 - i];
    }
  }
  return turned;
}

Matrix GetRotatedMatrix(int turns, const Matrix& matrix) {
  if (turns == 0) return matrix;
  if (turns == 1) return RotateMatrix(RotateMatrix(matrix, true), true);
  // Any value other than 0, 1 and 2 lands on the counter-clockwise turn, not just 3.
  return RotateMatrix(matrix, turns == 2);
}

}  // namespace MaroviLibs::Utilities
}  // namespace tessory
