#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"

namespace tessory {
inline namespace ServiceKit {

// A section of a save file. It must outlive its registration.
class ISaveData {
 public:
  // The section's record, as JSON.
  virtual std::string GetData() const = 0;
  // Takes that JSON back; the empty text when nothing was stored.
  virtual void SetData(std::string_view json) = 0;
  virtual void RegisterSaveData() = 0;

  bool DataChanged = false;

 protected:
  ~ISaveData() = default;
};

// Keeps named sections in two files that only this device can read, each with a backup.
class SaveGameManager : public Singleton<SaveGameManager> {
 public:
  static constexpr std::string_view MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr std::string_view OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

  void RegisterMandatoryData(std::string key, ISaveData& section);
  void RegisterOptionalData(std::string key, ISaveData& section);

  // Writes only a file that has a changed section.
  void Save(bool mandatory = true, bool optional = true, bool backup = true);
  void Load(bool mandatory = true, bool optional = true);
  void DeleteAll();

  static bool SaveToFile(std::string_view name, std::string bytes, bool backup);
  // The unscrambled file, or its backup when it is missing.
  static std::optional<std::string> LoadFromFile(std::string_view name);
  static bool DeleteSave(std::string_view name);

  // Scrambles with the device's identifier; doing it again unscrambles.
  static void SimpleEncrypt(std::string& bytes);
  static std::string StringToEncryptBase64(std::string text);
  static std::string EncryptBase64ToString(std::string_view base64);

 private:
  using Sections = std::map<std::string, ISaveData*>;

  static void SaveSections(std::string_view name, const Sections& sections, bool backup);
  static void LoadSections(std::string_view name, const Sections& sections);

  Sections mandatory_;
  Sections optional_;
};

namespace Utility {

const std::string& GetUDID();
// Ends in a slash.
std::string GetSavePath();
// "01:00:00" for 3599.2.
std::string TimeFormat(float seconds);

}  // namespace Utility
}  // namespace ServiceKit
}  // namespace tessory
