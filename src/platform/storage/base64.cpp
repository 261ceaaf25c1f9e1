#include "platform/storage/base64.h"

#include <cctype>
#include <cstdint>

namespace tessory::platform {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr size_t kGroupLength = 4;
constexpr size_t kMaxPadding = 2;

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << kByteBits | byte;
    for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) {
      text += kDigits[bits >> (held - kDigitBits) & kDigitMask];
    }
  }
  if (held > 0) text += kDigits[bits << (kDigitBits - held) & kDigitMask];
  while (text.size() % kGroupLength != 0) text += '=';
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  if (digits.size() % kGroupLength != 0) return std::nullopt;
  for (size_t i = 0; i < kMaxPadding && digits.ends_with('='); ++i) digits.pop_back();

  std::string bytes;
  uint32_t bits = 0;
  int held = 0;
  for (const char digit : digits) {
    const size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<uint32_t>(value);
    held += kDigitBits;
    if (held < kByteBits) continue;
    held -= kByteBits;
    bytes += static_cast<char>(bits >> held);
  }
  return bytes;
}

}  // namespace tessory::platform
