/*
 * Builds one JSON tree out of layers and answers typed questions about it. The constructor starts
 * from an empty object and merges the shipped table, then the user's file, so the later layer
 * wins; Merge can add further layers afterwards. The typed getters walk the tree by dotted path
 * and pass what they find through one shared check, which converts the entry or gives the
 * fallback.
 */
#include "platform/storage/settings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessory::platform {
namespace {

using Json = nlohmann::json;

// Merging recurses, so a file nested without end must not get that far.
constexpr int kMaxDepth = 32;

Json ParseObject(std::string_view text, std::string_view source) {
  const auto broken = [source](std::string_view reason) {
    return FatalError(fmt::format("The settings file {} is broken: {}", source, reason));
  };
  // Runs while the text is being parsed, so deep nesting is stopped before the whole tree exists.
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw broken("it is nested too deeply");
    return true;
  };
  try {
    Json parsed = Json::parse(text, limitDepth);
    if (!parsed.is_object()) throw broken("it must hold a JSON object");
    return parsed;
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // If the message has no space, npos + 1 wraps to 0 and all of it is kept.
    throw broken(message.substr(message.find(' ') + 1));  // Without the library's error code.
  }
}

// Compares as a double, so that a large number is not narrowed before the test. For int this
// admits -2147483647 to 2147483647.
template <class T>
bool FitsIn(const Json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max();
}

template <class T, class Test>
T Read(const Json* value, std::string_view path, T fallback, std::string_view wanted, Test suits) {
  if (!value) return fallback;
  if (suits(*value)) return value->get<T>();
  Log::Report("The setting {} must be {}, so it is ignored", path, wanted);
  return fallback;
}

}  // namespace

Settings::Settings(const std::string& configFile) : root_(std::make_unique<Json>(Json::object())) {
  const std::string shipped = TablePath("settings.json");
  Merge(ReadRequiredFile(shipped), shipped);
  if (!configFile.empty()) Merge(ReadRequiredFile(configFile), configFile);
}

Settings::~Settings() = default;

void Settings::Merge(std::string_view json, std::string_view source) {
  // A merge patch joins objects key by key, replaces lists whole and removes an entry that the new
  // layer sets to null.
  root_->merge_patch(ParseObject(json, source));
}

const Json* Settings::Find(std::string_view path) const {
  const Json* entry = root_.get();
  while (true) {
    const size_t dot = path.find('.');
    // "remoteConfig.url" finds "remoteConfig", then "url" inside it. On anything but an object,
    // find gives end, so a path through a number or a list counts as missing.
    const auto found = entry->find(path.substr(0, dot));
    if (found == entry->end()) return nullptr;
    entry = &*found;
    if (dot == std::string_view::npos) return entry;
    path.remove_prefix(dot + 1);
  }
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
  return Read(Find(path), path, fallback, "true or false", std::mem_fn(&Json::is_boolean));
}

int Settings::GetInt(std::string_view path, int fallback) const {
  // A number written as 3.0 is a float to the parser and is turned down here.
  return Read(Find(path), path, fallback, "a whole number",
              [](const Json& value) { return value.is_number_integer() && FitsIn<int>(value); });
}

float Settings::GetFloat(std::string_view path, float fallback) const {
  return Read(Find(path), path, fallback, "a number", FitsIn<float>);
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) const {
  return Read(Find(path), path, std::string(fallback), "a text", std::mem_fn(&Json::is_string));
}

}  // namespace tessory::platform
