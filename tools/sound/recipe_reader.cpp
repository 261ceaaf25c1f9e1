/*
 * Reads instruments and recipes from JSON and checks them strictly. ForEachEntry walks a file's
 * top-level object and wraps each entry in Fields, from which the readers take what they know;
 * whatever is left at Finish is an error. Instruments must be read before recipes, as each track
 * copies its instrument by name. Errors thrown anywhere below gain the file and entry name on
 * their way out through ForEachEntry.
 */
#include "recipe_reader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "score.h"

namespace tessory::sound {
namespace {

using nlohmann::json;

constexpr double kShortestTime = 0.0005;
constexpr double kLongestTime = 60;

// Hands out an object's fields once each, so that a misspelt one is left over and reported.
class Fields {
 public:
  explicit Fields(json object) : object_(std::move(object)) {
    if (!object_.is_object()) throw std::runtime_error("expected an object");
    // An "about" field is allowed in any object and ignored, as a place for remarks.
    object_.erase("about");
  }

  // A null fallback marks the field as required. The value is removed as it is taken, so a second
  // Take of the same key finds it absent.
  json Take(const std::string& key, json fallback = {}) {
    if (!object_.contains(key)) {
      if (fallback.is_null()) throw std::runtime_error("\"" + key + "\" is missing");
      return fallback;
    }
    json value = std::move(object_[key]);
    object_.erase(key);
    return value;
  }

  // Leaves `value` as it is when the field is absent.
  template <typename Number>
  void Read(const std::string& key, Number& value, double lowest, double highest) {
    // The current value serves as the fallback, so a default passes through the same range check
    // as a written number.
    const json field = Take(key, value);
    if (!field.is_number() || field < lowest || field > highest) {
      std::ostringstream message;
      message << '"' << key << "\" must be a number from " << lowest << " to " << highest;
      throw std::runtime_error(message.str());
    }
    value = field.get<Number>();
  }

  void Finish() const {
    if (object_.empty()) return;
    throw std::runtime_error("unknown field \"" + object_.begin().key() + "\"");
  }

 private:
  json object_;
};

Partial ReadPartial(const json& row) {
  const auto values = row.get<std::vector<double>>();
  // The size is tested first because min must not be given an empty range. [2, 0.5, 0.3] is
  // accepted and gets a q of 0, which makes it a sine.
  if (values.size() < 3 || values.size() > 4 || std::ranges::min(values) <= 0) {
    throw std::runtime_error(row.dump() +
                             " is not a positive [ratio, gain, decay] with optional q");
  }
  return {values[0], values[1], values[2], values.size() == 4 ? values[3] : 0};
}

Instrument ReadInstrument(Fields fields) {
  Instrument instrument;
  for (const json& row : fields.Take("partials")) instrument.partials.push_back(ReadPartial(row));
  fields.Read("attack", instrument.attack, kShortestTime, kLongestTime);
  fields.Read("release", instrument.release, 0, kLongestTime);
  fields.Read("bloom", instrument.bloom, 0, 1);
  fields.Read("bend", instrument.bend, -24, 24);
  fields.Read("vibrato", instrument.vibrato, 0, 12);
  // Finish has to follow the last Read, or a valid field not yet taken would be reported as
  // unknown.
  fields.Finish();
  return instrument;
}

// Notes are one text, or a list of lines.
std::string JoinLines(const json& lines) {
  std::string text;
  // Iterating over a single JSON string yields the string itself, so both forms work. The added
  // space keeps the last word of one line apart from the first of the next.
  for (const json& line : lines) text += line.get<std::string>() + ' ';
  return text;
}

// `phrasing` is a copy that arrives with the recipe's step and swing. A track may override the
// step for itself without affecting the next track, but a swing given here is left over and
// rejected.
Track ReadTrack(Fields fields, Phrasing phrasing, const Instruments& instruments) {
  const auto name = fields.Take("play").get<std::string>();
  if (!instruments.contains(name)) throw std::runtime_error("unknown instrument \"" + name + "\"");
  fields.Read("at", phrasing.at, 0, kLongestTime);
  fields.Read("step", phrasing.step, kShortestTime, kLongestTime);
  fields.Read("gain", phrasing.gain, 0.001, 10);
  fields.Read("swell", phrasing.swell, 0.1, 2);
  fields.Read("strum", phrasing.strum, 0, 1);
  fields.Read("repeat", phrasing.repeat, 1, 256);
  // The notes are parsed only after all the phrasing is read, since their times and gains are
  // worked out at once.
  Score score = ParseScore(JoinLines(fields.Take("notes")), phrasing);
  Track track{instruments.at(name), std::move(score.notes), score.end};
  fields.Read("pan", track.pan, -1, 1);
  fields.Finish();
  return track;
}

Recipe ReadRecipe(const std::string& fileName, Fields fields, const Instruments& instruments) {
  Recipe recipe{.fileName = fileName, .loop = fields.Take("loop", false).get<bool>()};
  fields.Read("room", recipe.room, 0, 1);
  fields.Read("tail", recipe.tail, 0.1, 5);
  fields.Read("level", recipe.level, -24, 6);
  // Step and swing are read before the tracks, which start from them.
  Phrasing phrasing;
  fields.Read("step", phrasing.step, kShortestTime, kLongestTime);
  fields.Read("swing", phrasing.swing, 0, 0.5);
  for (const json& track : fields.Take("tracks")) {
    recipe.tracks.push_back(ReadTrack(Fields(track), phrasing, instruments));
  }
  if (recipe.tracks.empty()) throw std::runtime_error("there are no tracks");
  fields.Finish();
  return recipe;
}

template <typename Visit>
void ForEachEntry(const std::string& path, Visit visit) {
  // Names the file alone until the first entry is reached, so a file that cannot be opened or
  // parsed is reported by its path.
  std::string where = path;
  try {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot be read");
    const json entries = json::parse(file);
    for (const auto& [name, entry] : entries.items()) {
      where = path + ": " + name;
      visit(name, Fields(entry));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(where + ": " + error.what());
  }
}

}  // namespace

Instruments ReadInstruments(const std::string& path) {
  Instruments instruments;
  ForEachEntry(path, [&](const std::string& name, Fields fields) {
    instruments[name] = ReadInstrument(std::move(fields));
  });
  return instruments;
}

// Recipes come out in the order of their names, because the JSON library keeps an object's keys
// sorted.
std::vector<Recipe> ReadRecipes(const std::string& path, const Instruments& instruments) {
  std::vector<Recipe> recipes;
  ForEachEntry(path, [&](const std::string& name, Fields fields) {
    recipes.push_back(ReadRecipe(name, std::move(fields), instruments));
  });
  return recipes;
}

}  // namespace tessory::sound
