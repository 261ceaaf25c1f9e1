/*
 * Carries unfinished games between GameProgressSnapshot's JSON and the texts in GameData, one for
 * each mode and an older one without a mode. HasGameData tests only for a non-empty text, so a
 * damaged game counts as present until SetAsideDamagedGames has cleared it.
 */
#include "foundation/record/save_load.h"

#include "engine/core/device.h"
#include "foundation/record/game_data.h"
#include "platform/log.h"

namespace tessory::SaveLoad {
namespace {

// True tells the caller to clear the original; by then the copy is already in the preferences.
bool KeepIfDamaged(const std::string& text, const std::string& key) {
  if (text.empty() || GameProgressSnapshot::FromJson(text)) return false;
  Log::Report("The saved game is damaged. It is kept as \"{}\", and a new game starts.", key);
  Prefs().SetString(key, text);
  return true;
}

}  // namespace

void Save(GameProgressSnapshot game, Mode mode) {
  game.lastTimeSave = Now();
  GameData::SaveGameData(game.ToJson(), mode);
}

std::string Load(Mode mode) { return GameData::GetGameData(mode); }
bool HasGameData(Mode mode) { return !Load(mode).empty(); }

std::string LoadOld() { return GameData::GetOldGameData(); }
bool HasOldGameData() { return !LoadOld().empty(); }

std::optional<GameProgressSnapshot> LoadSnapshot(Mode mode) {
  return GameProgressSnapshot::FromJson(Load(mode));
}

void SetAsideDamagedGames(Mode mode) {
  if (KeepIfDamaged(LoadOld(), "gameprogress_damaged")) GameData::DeleteOldGameData();
  if (KeepIfDamaged(Load(mode), fmt::format("gameprogress_{}_damaged", static_cast<int>(mode)))) {
    GameData::SaveGameData("", mode);
  }
}

}  // namespace tessory::SaveLoad
