#pragma once

#include <string_view>

namespace tessory {

// Names a baked picture. The build declares one for each in "art/<group>.h".
struct Sprite {
  std::string_view name;

  constexpr explicit operator bool() const { return !name.empty(); }
  constexpr bool operator==(const Sprite&) const = default;
};

}  // namespace tessory
