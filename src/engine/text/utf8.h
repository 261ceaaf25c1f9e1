#pragma once

#include <string>
#include <string_view>

namespace tessory {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A broken one reads as the replacement.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
void RemoveLastCharacter(std::string& text);

}  // namespace tessory
