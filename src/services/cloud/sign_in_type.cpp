/*
 * Matches the text against each name and its number, so "Facebook" and "2" both give Facebook, and
 * unknown text gives nullopt.
 */
#include "services/cloud/sign_in_type.h"

#include <string>

namespace tessory {

std::optional<SignInType> ConvertToSignInType(std::string_view text) {
  int number = static_cast<int>(SignInType::None);
  // Must list the names in the enum's order without gaps, since the count from None = -1 supplies
  // the value.
  for (const char* name : {"None", "Anonymous", "Guest", "Facebook", "GameCenter"}) {
    if (text == name || text == std::to_string(number)) return static_cast<SignInType>(number);
    ++number;
  }
  return std::nullopt;
}

}  // namespace tessory
