// The input is a save file before scrambling. What a section gets from it must survive a save.

#include "foundation/record/save_game_manager.h"
#include "fuzz/fuzz.h"
#include "platform/storage/base64.h"

namespace tessory {
namespace {

// Keeps whatever text it is given, so that a round trip can be compared exactly. It registers
// itself by reference on construction.
struct Section final : ISaveData {
  Section() { RegisterSaveData(); }

  std::string GetData() const override { return json; }
  void SetData(std::string_view stored) override { json = stored; }
  void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("ads", *this); }

  std::string json;
};

}  // namespace

void Fuzz(std::string_view input) {
  Section& section = PerRun<Section>();
  SaveGameManager& saves = SaveGameManager::I();
  // Clears what the previous input left, as the run is shared.
  FUZZ_CHECK(saves.DeleteSave(saves.MANDATORY_SAVE_NAME));
  FUZZ_CHECK(saves.SaveToFile(saves.MANDATORY_SAVE_NAME, std::string(input), false));
  saves.Load();

  // The later comparison is with what was loaded, not with the input, which may be no valid save
  // at all.
  const std::string loaded = section.json;
  // Marks the section as having something to write; the flag must be down again at the end.
  section.DataChanged = true;
  saves.Save();
  saves.Load();
  FUZZ_CHECK(section.json == loaded && !section.DataChanged);

  FUZZ_CHECK(saves.EncryptBase64ToString(saves.StringToEncryptBase64(std::string(input))) == input);
  std::ignore = platform::DecodeBase64(input);
}

}  // namespace tessory
