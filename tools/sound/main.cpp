/*
 * Bakes a folder of sound files from two JSON files. Instruments are read first, because recipes
 * refer to them by name; then each recipe is mixed and written in turn. An error stops the run,
 * leaving earlier sounds in place.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "mixer.h"
#include "recipe_reader.h"
#include "sound_file.h"

int main(int argc, char** argv) {
  using namespace tessory::sound;
  if (argc != 4) {
    std::fputs("usage: tessory-bake-sounds INSTRUMENTS.json RECIPES.json FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    const std::vector<Recipe> recipes = ReadRecipes(argv[2], ReadInstruments(argv[1]));
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : recipes) WriteSoundFile(folder / recipe.fileName, Mix(recipe));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
