/*
 * Turns one line of text into a driver call and a JSON answer. Execute begins with a successful
 * answer, Run chooses the command by the first word, and Arguments hands out the remaining words
 * in order as the command asks for them. Commands with something to tell add fields to the answer.
 * A DriverError from any depth ends the command and becomes the error answer.
 */
#include "driver/commands.h"

#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

using Json = nlohmann::ordered_json;

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Skipping blanks reaches the end of the stream if nothing else is left, so trailing blanks do
  // not count as an argument.
  bool HasMore() { return !(words_ >> std::ws).eof(); }

  std::string Word() {
    std::string word;
    if (!(words_ >> word)) throw DriverError("an argument is missing");
    return word;
  }

  // For values that may hold spaces, such as file names and JSON. Blanks at both ends go, those
  // inside stay.
  std::string Rest() {
    if (!HasMore()) throw DriverError("an argument is missing");
    std::string rest;
    std::getline(words_, rest);
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
  }

  double Number() {
    const std::string word = Word();
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so 12x leaves end on the x and is
    // refused. The second test turns away inf, nan and numbers too large for a double.
    if (*end || !std::isfinite(number)) throw DriverError(word + " is not a number");
    return number;
  }

  double NonNegative() {
    const double number = Number();
    // The upper limit also keeps the casts to int further down within range.
    if (number < 0 || number > 1e9) throw DriverError("the number is out of range");
    return number;
  }

  // Braces evaluate from left to right, so x is read before y. Arguments of an ordinary function
  // call would have no fixed order.
  PixelPoint Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

  std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    while (HasMore()) {
      const std::string word = Word();
      // The word 3,4 gives row 3, column 4. A word of another shape becomes -1,-1 and meets the
      // same check as a cell off the board.
      const Cell cell =
          word.size() == 3 && word[1] == ',' ? Cell{word[0] - '0', word[2] - '0'} : Cell{-1, -1};
      if (!IsValidPosition(cell)) throw DriverError(word + " is not a cell");
      cells.push_back(cell);
    }
    return cells;
  }

  // The map is both the list of accepted words and what they stand for.
  template <class T>
  T OneOf(const std::map<std::string, T>& choices) {
    const std::string word = Word();
    if (!choices.contains(word)) throw DriverError(word + " is not one of the choices");
    return choices.at(word);
  }

 private:
  std::istringstream words_;
};

void Store(platform::Preferences& prefs, const std::string& key, const Json& value) {
  if (value.is_null()) return prefs.DeleteKey(key);
  if (value.is_string()) return prefs.SetString(key, value.get<std::string>());
  // The way the number is written decides the stored type: 1.0 is a float and 1 an integer.
  if (value.is_number_float()) return prefs.SetFloat(key, value.get<float>());
  // get narrows to int, and the comparison shows whether anything was lost: 3000000000 would
  // become -1294967296, which differs, so it falls through to the error.
  if (value.is_number_integer() && value == value.get<int>())
    return prefs.SetInt(key, value.get<int>());
  throw DriverError("a preference is a 32-bit integer, a float, a string or null");
}

void Pref(platform::Preferences& prefs, Arguments& arguments, Json& answer) {
  const std::string key = arguments.Word();
  if (!arguments.HasMore()) {
    const auto* value = prefs.Find(key);
    // Wraps whichever type is held. A key that is not stored answers null, which keeps it apart
    // from a stored zero or empty string.
    answer["value"] =
        value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
    return;
  }
  // With exceptions turned off, bad JSON parses to a discarded value that matches no type in Store
  // and ends there as a DriverError. A parse exception would pass Execute's catch. A string
  // therefore needs its JSON quotes.
  Store(prefs, key, Json::parse(arguments.Rest(), nullptr, false));
  // Not the game's own write: it is on the disk once answered, whatever the game holds.
  prefs.CommitAlone(key);
}

void State(Driver& driver, Json& answer) {
  const Observation seen = driver.State();
  Json buttons = Json::array();
  for (const auto& [name, at] : seen.buttons)
    buttons.push_back({{"name", name}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
  Json cells = Json::array();
  for (const PixelPoint at : seen.cells) cells.push_back({at.x, at.y});
  // The list of links is emptied as it is answered, so a link shows up in one state only. An empty
  // overlay is answered as null.
  answer.update({{"screen", seen.screen},
                 {"popups", seen.popups},
                 {"session", seen.session},
                 {"overlay", seen.overlay.empty() ? Json() : Json(seen.overlay)},
                 {"shield", seen.shield},
                 {"score", seen.score},
                 {"coins", seen.coins},
                 {"countdown", seen.countdown},
                 {"board", seen.board},
                 {"connectors", seen.connectors},
                 {"still", seen.still},
                 {"cells", cells},
                 {"buttons", buttons},
                 {"texts", seen.texts},
                 {"sounds", driver.machine.audio.TakePlayed()},
                 {"links", std::exchange(driver.machine.system.links, {})}});
}

void LaunchDeveloperScene(Driver& driver, const std::string& name) {
  const Template scene = FindDeveloperScene(name);
  if (!scene) throw DriverError("there is no developer scene " + name);
  driver.Launch(scene);
}

void Run(Driver& driver, Arguments& arguments, Json& answer) {
  const std::string command = arguments.Word();
  if (command == "launch") return driver.Launch();
  if (command == "scene") return LaunchDeveloperScene(driver, arguments.Word());
  if (command == "quit") return driver.Quit();
  if (command == "wait") return driver.Wait(arguments.NonNegative());
  if (command == "down") return driver.Down(arguments.Point());
  if (command == "move") return driver.Move(arguments.Point());
  if (command == "up") return driver.Up();
  if (command == "drag") return driver.Drag(arguments.Cells());
  if (command == "back") return driver.Back();
  // Only the first character is sent. Word never returns an empty string, so front has something
  // to read.
  if (command == "key") return driver.Key(arguments.Word().front());
  if (command == "background") return driver.Background(arguments.NonNegative());
  // Takes negative numbers too, and runs no frame.
  if (command == "clock") return driver.machine.clock.Advance(arguments.Number());
  if (command == "pref") return Pref(driver.machine.prefs, arguments, answer);
  if (command == "statements") {
    answer["statements"] = driver.machine.prefs.StatementsRun();
    return;
  }
  if (command == "end-at-statement") {
    const double n = arguments.NonNegative();
    // A fraction such as 2.5 is refused here, as the cast below would quietly make it 2.
    if (n != std::floor(n)) throw DriverError("the statement is a whole number");
    return driver.machine.prefs.EndProcessBeforeStatement(static_cast<int>(n));
  }
  if (command == "shot") return driver.Shot(arguments.Rest());
  if (command == "state") return State(driver, answer);
  if (command == "tap") {
    const std::string name = arguments.Word();
    // The number picks among buttons of the same name, counting from 0, and may be left out.
    return driver.Tap(name, arguments.HasMore() ? static_cast<size_t>(arguments.NonNegative()) : 0);
  }
  if (command == "network") {
    driver.machine.system.networkReachable = arguments.OneOf<bool>({{"on", true}, {"off", false}});
    return;
  }
  if (command == "ads") {
    return driver.SetAds(arguments.OneOf<AdsMode>(
        {{"normal", AdsMode::Normal}, {"none", AdsMode::None}, {"fail", AdsMode::Fail}}));
  }
  throw DriverError("unknown command " + command);
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    Run(driver, arguments, answer);
    // What has been answered is on disk, as a kill may come next.
    driver.machine.prefs.Commit();
  } catch (const DriverError& error) {
    // Replaces the whole answer, so fields that the command had already filled in are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
  // where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tessory
