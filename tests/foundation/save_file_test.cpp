/*
 * Checks the save file from writing to reading back, through one stub section registered with the
 * save manager. The fixture's Save marks the section as changed and writes it. Its Load reads the
 * file and returns what the manager handed to the section.
 */
#include <filesystem>

#include "foundation/record/save_game_manager.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

struct Section final : ISaveData {
  std::string GetData() const override { return json; }
  void SetData(std::string_view stored) override { json = stored; }
  void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("ads", *this); }

  // Differs from the empty text that a failed load hands over, so a load that skips the section
  // shows.
  std::string json = "never loaded";
};

class SaveFileTest : public EngineTest {
 protected:
  SaveFileTest() { section.RegisterSaveData(); }

  void Save(std::string json) {
    section.json = std::move(json);
    section.DataChanged = true;
    SaveGameManager::I().Save();
  }
  std::string Load() {
    SaveGameManager::I().Load();
    return section.json;
  }

  Section section;
  std::string path = machine.files.DataPath(SaveGameManager::MANDATORY_SAVE_NAME);
};

TEST_F(SaveFileTest, TheFileIsScrambledWithTheDevicesIdAndLoadsOnNoOther) {
  EXPECT_EQ(Load(), "");
  machine.files.SetDeviceId("\x01");
  Save("1");
  std::string plain = *platform::ReadFile(path);
  // An identifier of the single byte 1 makes the scrambling a XOR with 1, which the same XOR
  // undoes.
  for (char& byte : plain) byte ^= 1;
  EXPECT_EQ(plain, R"({"_keys":["ads"],"_values":["1"]})");
  EXPECT_EQ(Load(), "1");

  machine.files.SetDeviceId("another device");
  EXPECT_EQ(Load(), "");
}

TEST_F(SaveFileTest, ATornOrMissingFileFallsBackToTheBackup) {
  Save("old");
  Save("new");
  SaveGameManager::I().Save();  // Unchanged, so the backup stays.
  std::filesystem::resize_file(path, 10);
  EXPECT_EQ(Load(), "old");
  std::filesystem::remove(path);
  EXPECT_EQ(Load(), "old");
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheChangedMark) {
  Save("old");
  EXPECT_FALSE(section.DataChanged);
  // A folder that is not empty takes the name of the new file, so nothing can be written there.
  std::filesystem::create_directories(path + ".new/in the way");
  Save("new");
  EXPECT_TRUE(section.DataChanged);
  EXPECT_EQ(Load(), "old");
}

}  // namespace
}  // namespace tessory
