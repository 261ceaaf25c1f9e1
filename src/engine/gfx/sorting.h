#pragma once

#include <compare>

namespace tessory {

// What is drawn over what: by layer, then by order, then by place in the tree.
struct Sorting {
  int layer = 0;
  int order = 0;

  constexpr Sorting operator+(int offset) const { return {layer, order + offset}; }
  constexpr auto operator<=>(const Sorting&) const = default;
};

}  // namespace tessory
