#pragma once

#include <optional>
#include <string_view>

namespace tessory {

enum class SignInType { None = -1, Anonymous, Guest, Facebook, GameCenter };

// Reads a type's name or number.
std::optional<SignInType> ConvertToSignInType(std::string_view text);

}  // namespace tessory
