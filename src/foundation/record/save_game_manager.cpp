/*
 * Gathers registered sections into two scrambled JSON files and hands them back on loading. Saving
 * goes from GetData through two parallel arrays, SimpleEncrypt and a rename into place; loading
 * runs that way backwards and ends in SetData. Sections have to be registered first, because Save
 * and Load visit only those in the maps. DataChanged decides whether a file is written at all, and
 * it is cleared only after the write has succeeded.
 */
#include "foundation/record/save_game_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/storage/base64.h"
#include "platform/storage/files.h"

namespace tessory {
inline namespace ServiceKit {
namespace {

using Json = nlohmann::json;
using Stored = std::map<std::string, std::string>;

std::string PathOf(std::string_view name) { return Utility::GetSavePath().append(name); }
std::string BackupName(std::string_view name) { return fmt::format("_{}", name); }

bool Succeeded(const platform::FileResult& result) { return Device().files.ReportOnce(result); }

std::optional<Stored> ReadSections(std::string_view name) {
  const auto text = SaveGameManager::LoadFromFile(name);
  if (!text) return std::nullopt;
  // With exceptions off, bad text parses to a discarded value. Its find returns end(), so the
  // check below also catches text that is not JSON.
  const Json file = Json::parse(*text, nullptr, false);
  const auto keys = file.find("_keys");
  const auto values = file.find("_values");
  if (keys == file.end() || values == file.end() || !keys->is_array() || !values->is_array()) {
    Log::Error("The save file {} does not read", name);
    return std::nullopt;
  }
  Stored stored;
  // The shorter array sets the count: of 3 keys and 2 values, the third key is dropped.
  for (size_t i = 0; i < std::min(keys->size(), values->size()); ++i) {
    const Json &key = (*keys)[i], &value = (*values)[i];
    if (key.is_string() && value.is_string()) stored[key.get<std::string>()] = value;
  }
  return stored;
}

}  // namespace

void SaveGameManager::RegisterMandatoryData(std::string key, ISaveData& section) {
  // Registering a key again replaces the earlier section. The map holds a bare pointer and owns
  // nothing.
  mandatory_[std::move(key)] = &section;
}

void SaveGameManager::RegisterOptionalData(std::string key, ISaveData& section) {
  optional_[std::move(key)] = &section;
}

void SaveGameManager::Save(bool mandatory, bool optional, bool backup) {
  if (mandatory) SaveSections(MANDATORY_SAVE_NAME, mandatory_, backup);
  if (optional) SaveSections(OPTIONAL_SAVE_NAME, optional_, backup);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
  if (mandatory) LoadSections(MANDATORY_SAVE_NAME, mandatory_);
  if (optional) LoadSections(OPTIONAL_SAVE_NAME, optional_);
}

// Forgets the sections as well as the files, so they must be registered again before a later Save
// or Load can reach them.
void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mandatory_.clear();
  optional_.clear();
}

void SaveGameManager::SaveSections(std::string_view name, const Sections& sections, bool backup) {
  // One changed section is enough to rewrite the whole file, as all its sections share it. With no
  // sections nothing is written.
  if (std::ranges::none_of(sections, [](const auto& entry) { return entry.second->DataChanged; })) {
    return;
  }
  Json file;
  for (const auto& [key, section] : sections) {
    file["_keys"].push_back(key);
    file["_values"].push_back(section->GetData());
  }
  // Invalid UTF-8 in a section is replaced instead of throwing. After a failed write the flags
  // stay set, so the next Save tries again.
  if (!SaveToFile(name, file.dump(-1, ' ', false, Json::error_handler_t::replace), backup)) return;
  for (const auto& [key, section] : sections) section->DataChanged = false;
}

void SaveGameManager::LoadSections(std::string_view name, const Sections& sections) {
  auto stored = ReadSections(name);
  // LoadFromFile turns to the backup only when the file cannot be read; this second try covers one
  // that reads but does not parse. If that fails too, each section gets the empty text.
  if (!stored) stored = ReadSections(BackupName(name)).value_or(Stored());
  for (const auto& [key, section] : sections) section->SetData((*stored)[key]);
}

// The new file is complete before the old one moves, so a crash always leaves one that reads.
bool SaveGameManager::SaveToFile(std::string_view name, std::string bytes, bool backup) {
  SimpleEncrypt(bytes);
  const std::string path = PathOf(name);
  const std::string next = path + ".new";
  const bool keepsOld = backup && platform::FileExists(path);
  // Each step runs only if the one before it succeeded. Between the two renames no file has the
  // plain name, and LoadFromFile then finds the backup.
  return Succeeded(platform::WriteFile(next, bytes)) &&
         (!keepsOld || Succeeded(platform::RenameFile(path, PathOf(BackupName(name))))) &&
         Succeeded(platform::RenameFile(next, path));
}

std::optional<std::string> SaveGameManager::LoadFromFile(std::string_view name) {
  auto bytes = platform::ReadFile(PathOf(name));
  if (!bytes) bytes = platform::ReadFile(PathOf(BackupName(name)));
  if (bytes) SimpleEncrypt(*bytes);
  return bytes;
}

bool SaveGameManager::DeleteSave(std::string_view name) {
  return Succeeded(platform::RemoveFile(PathOf(name))) &&
         Succeeded(platform::RemoveFile(PathOf(BackupName(name))));
}

void SaveGameManager::SimpleEncrypt(std::string& bytes) {
  const std::string& key = Utility::GetUDID();
  // The key repeats along the bytes: with a 4-byte key, byte 5 meets key byte 1. An empty key
  // leaves the bytes as they are, and the test keeps the modulo from dividing by zero.
  for (size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
}

std::string SaveGameManager::StringToEncryptBase64(std::string text) {
  SimpleEncrypt(text);
  return platform::EncodeBase64(text);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view base64) {
  auto text = platform::DecodeBase64(base64);
  if (!text) {
    Log::Error("The text is not valid Base64");
    return {};
  }
  SimpleEncrypt(*text);
  return *text;
}

const std::string& Utility::GetUDID() { return Device().files.DeviceId(); }

std::string Utility::GetSavePath() { return Device().files.DataFolder() + '/'; }

std::string Utility::TimeFormat(float seconds) {
  // Rounding up before splitting lets 59.2 carry over into 00:01:00. Hours do not wrap at a day:
  // 90000 seconds give 25:00:00.
  const auto whole = static_cast<int64_t>(std::ceil(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace ServiceKit
}  // namespace tessory
