/*
 * Holds the values in a map in memory, with a list of the keys that changed, and copies those keys
 * to a database on a commit. Opening fills the map; from then on reads use the map alone. Setting
 * or deleting changes the map first and then notes the key, and the commit writes whatever the map
 * holds for it at that moment. Without a database no key is noted, and the map lives on in memory.
 */
#include "platform/storage/preferences.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/detail/preference_database.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessory::platform {
namespace {

// Lets the table be searched with a view, without building a string.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// Moves a database and its companion files to a name that no earlier one has.
void SetAside(const std::string& path) {
  // If "x.damaged" and "x.damaged-2" are taken, the name becomes "x.damaged-3".
  std::string aside = path + ".damaged";
  for (int n = 2; FileExists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  if (!RenameFile(path, aside)) return;
  // Left behind, these would lie beside the new database under the names of its own companions.
  for (const char* suffix : {"-wal", "-shm"}) RenameFile(path + suffix, aside + suffix);
  Log::Report(
      "The saved progress is damaged, so the game starts afresh. The old file is kept as {}",
      aside);
}

}  // namespace

struct Preferences::State {
  void Open(bool mayStartAfresh) {
    try {
      database = std::make_unique<PreferenceDatabase>(path);
      database->ForEach(
          [this](std::string key, Value value) { values[std::move(key)] = std::move(value); });
    } catch (const DatabaseError& error) {
      // Lets go of the database before its file is renamed. The null then also means that nothing
      // is saved.
      database.reset();
      if (error.cause != DatabaseError::Cause::Damage || !mayStartAfresh)
        return ReportFailure(error);
      values.clear();
      SetAside(path);
      // With false, a second failure ends in a report instead of another round.
      Open(false);
    }
  }

  // Notes a key once however often it is written, since a commit takes its newest value. With no
  // database the list stays empty, which keeps Commit from using a null one.
  void Keep(std::string_view key) {
    if (!database) return;
    if (std::find(pending.begin(), pending.end(), key) == pending.end()) pending.emplace_back(key);
  }

  // What fails stays, to go with the next commit, in case the disk has room again.
  void Commit(std::vector<std::string>& keys) {
    if (keys.empty()) return;
    try {
      database->WriteTogether([&] {
        for (const std::string& key : keys) WriteOrThrow(key);
      });
      // Reached only when the whole transaction succeeded, so a failure leaves the list as it was.
      keys.clear();
    } catch (const DatabaseError& error) {
      ReportFailure(error);
    }
  }

  // A noted key that the map lacks has been deleted, so it is erased from the database as well.
  void WriteOrThrow(std::string_view key) {
    const auto found = values.find(key);
    found == values.end() ? database->Erase(key) : database->Put(key, found->second);
  }

  void ReportFailure(const DatabaseError& error) {
    if (std::exchange(failureReported, true)) return;
    Log::Report("Progress cannot be saved to {}: {}", path, error.what());
  }

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
  std::string path;
  std::unique_ptr<PreferenceDatabase> database;
  // Written since the last commit, in order.
  std::vector<std::string> pending;
  int holds = 0;
  bool failureReported = false;
};

Preferences::Preferences() : state_(std::make_unique<State>()) {}

Preferences::Preferences(const std::string& path) : Preferences() {
  state_->path = path;
  state_->Open(true);
}

// Calls the State's own commit, which does not look at the holds.
Preferences::~Preferences() { state_->Commit(state_->pending); }

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = state_->values.find(key);
  return found == state_->values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // get_if gives null for a null pointer as well as for another type, so both lead to the
  // fallback.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// Storing an equal value notes nothing and costs no write. The type counts too: a float 1 over an
// int 1 is a change.
void Preferences::Set(std::string_view key, Value value) {
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) {
    state_->values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  state_->Keep(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) return;
  // The extracted node keeps the key alive until Keep has copied it. DeleteAll passes a view of
  // the map's own key, which would dangle after a plain erase.
  const auto entry = state_->values.extract(found);
  state_->Keep(entry.key());
}

void Preferences::DeleteAll() {
  while (!state_->values.empty()) DeleteKey(state_->values.begin()->first);
}

void Preferences::Commit() {
  if (state_->holds == 0) state_->Commit(state_->pending);
}

void Preferences::CommitAlone(std::string_view key) {
  std::vector<std::string>& pending = state_->pending;
  const auto found = std::find(pending.begin(), pending.end(), key);
  if (found == pending.end()) return;
  // Taken off the pending list first, so that the next commit does not write it again; after a
  // failure it returns at the end.
  std::vector<std::string> alone{std::move(*found)};
  pending.erase(found);
  state_->Commit(alone);
  if (!alone.empty()) pending.push_back(std::move(alone.front()));
}

void Preferences::Reopen() {
  // Copied because the assignment below destroys the old State, with its pending keys, holds and
  // database, before the file is opened again.
  const std::string path = state_->path;
  state_ = std::make_unique<State>();
  state_->path = path;
  if (!path.empty()) state_->Open(true);
}

void Preferences::Hold() { ++state_->holds; }

// Stops at 0, since a negative count would swallow a later Hold.
void Preferences::Release() { state_->holds = std::max(state_->holds - 1, 0); }

int Preferences::StatementsRun() const {
  return state_->database ? state_->database->StatementsRun() : 0;
}

void Preferences::EndProcessBeforeStatement(int n) {
  if (state_->database) state_->database->EndProcessBeforeStatement(n);
}

}  // namespace tessory::platform
