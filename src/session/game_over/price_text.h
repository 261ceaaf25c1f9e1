#pragma once

#include <string>

namespace tessory {

// A coin and the number. The coin is the first character, where spent coins fly to.
inline std::string PriceText(int coins) {
  return "<size=110%><sprite index=1><size=90.1%> " + std::to_string(coins);
}

}  // namespace tessory
