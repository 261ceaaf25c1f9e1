/*
 * Reads and writes UTF-8 a character at a time, at either end of a text, so that no multi-byte
 * character is split.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace tessory {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

int EncodedLength(char32_t character) {
  return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 1110 0010, three bytes. A single one bit marks a
  // continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the next lead.
    if (text.empty() || !IsContinuation(text.front())) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not two.
  const bool valid = EncodedLength(character) == length && character <= kLastCharacter;
  return valid ? character : kReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
  const int length = EncodedLength(character);
  // For two bytes, 0xFF00 >> 2 is 0x3FC0; the cast to char keeps the 0xC0.
  const int lead = length == 1 ? 0 : 0xFF00 >> length;
  int shift = 6 * (length - 1);
  text += static_cast<char>(lead | character >> shift);
  while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace tessory
