#pragma once

#include <string>

namespace tessory {

// What a Classic block of that value reads: its number, or in the alphabet collection its letters.
std::string ClassicBlockText(int value);
// The same in the current mode. Endless always has numbers.
std::string BlockText(int value);

}  // namespace tessory
