#pragma once

#include <map>
#include <string>
#include <vector>

#include "recipe.h"

namespace tessory::sound {

using Instruments = std::map<std::string, Instrument>;

// Both throw an error that names the file, the entry and what is wrong with it.
Instruments ReadInstruments(const std::string& path);
std::vector<Recipe> ReadRecipes(const std::string& path, const Instruments& instruments);

}  // namespace tessory::sound
