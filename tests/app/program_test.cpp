// The real programs, started as a user starts them.

#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/process.h"
#include "foundation/record/save_game_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace tessory {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Part of a line that appears under --verbose once the tutorial is on the screen.
constexpr char kPlaying[] = "Tutorial step 0";
// Any write that would make a file grow fails under this limit, and the kernel raises SIGXFSZ,
// which ends a process that does not handle it. Pipes have no such limit, so the output still
// reaches the test.
constexpr char kFullDisk[] = "prlimit --fsize=0";

class ProgramTest : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the folders that MakeReadOnly locked are
  // writable again while scratch still exists.
  ~ProgramTest() override { Process("chmod -R u+w " + scratch.Path()).Wait(); }

  // `setting` goes before the program: variables, or a command that runs it.
  std::string Game(std::string_view options = {}, std::string_view setting = {}) const {
    // The start in / shows up paths that depend on the working directory. The setting comes after
    // the default variables, and env lets the later of two values win, so a test can replace a
    // default. The quotes carry the odd characters in the data path through the shell.
    return fmt::format(
        "env -C / SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DISABLE=true "
        "{} '{}' --data-dir '{}' --screen 180x320 {}",
        setting, program, data, options);
  }

  void ExpectRefusal(const std::string& command, const std::string& reason) {
    Process game(command);
    // Narrower than "not zero": a timeout gives 124 and a death by signal more than 128, and
    // neither is a refusal.
    EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(game.lines, ElementsAre(HasSubstr(reason))) << command;
  }

  // What the game says on its way to the tutorial and out again.
  std::vector<std::string> Play(std::string_view setting = {}) {
    // Waiting for the tutorial comes before Stop, or the signal could arrive during the launch.
    // The lines returned include those written while the game closes.
    Process game(Game("--verbose", setting));
    EXPECT_TRUE(game.WaitForLine(kPlaying)) << testing::PrintToString(game.lines);
    EXPECT_EQ(game.Stop(), 0);
    return game.lines;
  }

  // What the driver answers and reports. The commands are separated by semicolons.
  std::vector<std::string> Drive(std::string_view commands, std::string_view setting = {}) {
    // tr puts each command on its own line, so "launch;quit" arrives as two. The setting stands
    // behind the last pipe and so binds the driver alone, whose exit status is also that of the
    // whole pipeline.
    Process driver(fmt::format("echo '{}' | tr ';' '\\n' | {} '{}/tessory-drive' --data-dir '{}'",
                               commands, setting, TESSORY_BUILD_DIR, data));
    EXPECT_EQ(driver.Wait(), 0);
    return driver.lines;
  }

  // Returns the setting under which the permissions also bind root.
  std::string_view MakeReadOnly(const std::string& folder) {
    EXPECT_EQ(Process("chmod -R a-w '" + folder + "'").Wait(), 0);
    // Root passes over permission bits by the capability dac_override, so it is taken from the
    // program that setpriv starts. Other users need no prefix.
    return geteuid() == 0 ? "setpriv --bounding-set=-dac_override --inh-caps=-dac_override" : "";
  }

  // Returns the prefix, which has been moved since.
  std::string Install() {
    Process install(
        fmt::format("cmake --install '{}' --prefix {}", TESSORY_BUILD_DIR, scratch.Path("prefix")));
    EXPECT_EQ(install.Wait(), 0) << testing::PrintToString(install.lines);
    // The move proves that the installed program finds its files from where it now lies. From here
    // on Game and Play start the moved copy.
    fs::rename(scratch.Path("prefix"), scratch.Path("moved"));
    program = scratch.Path("moved/bin/tessory");
    return scratch.Path("moved");
  }

  std::string Database() const { return fmt::format("{}/{}", data, platform::kPreferencesFile); }

  // Declared ahead of data, whose initial value is a path inside it.
  platform::TemporaryFolder scratch;
  // With all that means something in a URI.
  std::string data = scratch.Path("100% of #1?");
  std::string program = TESSORY_BUILD_DIR "/tessory";
};

TEST_F(ProgramTest, WhatCannotWorkIsRefusedInOneLine) {
  const std::string broken = scratch.Path("broken.json");
  ASSERT_TRUE(platform::WriteFile(broken, "{\"ads\":\n"));

  ExpectRefusal(Game("", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY"), "no display");
  ExpectRefusal(Game("", "__EGL_VENDOR_LIBRARY_FILENAMES=/none"), "OpenGL ES 3");
  ExpectRefusal(Game("--fast"), "--fast");
  ExpectRefusal(Game("--config " + broken), broken + " is broken");
  ExpectRefusal(Game("--config /none.json"), "/none.json");
  // The parent of this path is an ordinary file, so the folder cannot be created, whoever runs the
  // test.
  data = broken + "/data";
  ExpectRefusal(Game(), data);
}

TEST_F(ProgramTest, ASecondCopyIsRefusedAndTheFirstPlaysOn) {
  Process first(Game("--verbose"));
  // An empty text is found in the first line, whatever it says. That line shows that the first
  // copy is up before the second one starts in the same data folder.
  ASSERT_TRUE(first.WaitForLine(""));
  ExpectRefusal(Game(), "already running");
  EXPECT_TRUE(first.WaitForLine(kPlaying));
  EXPECT_EQ(first.Stop(), 0) << testing::PrintToString(first.lines);
}

TEST_F(ProgramTest, PlaysWithoutASoundCardOrAReadableDatabase) {
  // No valid database, and more than a few bytes, so that the comparison below shows the damaged
  // file was kept whole.
  const std::string scribble(5000, 'x');
  ASSERT_TRUE(platform::WriteFile(Database(), scribble));

  const auto said = Play("ALSOFT_DRIVERS=none");
  EXPECT_THAT(said, Contains(HasSubstr("playing in silence")));
  EXPECT_THAT(said, Contains(HasSubstr("starts afresh")));
  EXPECT_EQ(platform::ReadFile(Database() + ".damaged"), scribble);
}

TEST_F(ProgramTest, PlaysWhereItCannotCreateItsFolder) {
  EXPECT_THAT(Play(MakeReadOnly(scratch.Path())),
              Contains(HasSubstr("Cannot write to the data folder " + data)));
}

TEST_F(ProgramTest, PlaysOnADiskThatIsFullFromTheStart) {
  EXPECT_THAT(Play(kFullDisk), Contains(HasSubstr("Progress cannot be saved")));
}

TEST_F(ProgramTest, ProgressIsStillReadWhenNothingCanBeWritten) {
  // Written while the disk still takes it. Both rounds below must read this 7; the second would
  // find 8 if the write of the first had got through.
  Drive("pref mark 7");
  // The full disk comes first because its limit ends with the process, while the folder stays
  // read-only until the fixture is destroyed.
  for (const bool isFull : {true, false}) {
    SCOPED_TRACE(isFull ? "a full disk" : "a read-only folder");
    const auto said =
        Drive("launch;wait 10;quit;pref mark;pref mark 8", isFull ? kFullDisk : MakeReadOnly(data));
    EXPECT_THAT(said, Contains(R"({"ok":true,"value":7})"));
    // Exactly one line each, though the game runs on for ten seconds with nothing to write to.
    EXPECT_THAT(said, Contains(HasSubstr("Progress cannot be saved")).Times(1));
    EXPECT_THAT(said, Contains(HasSubstr("analytics.jsonl")).Times(1));
    EXPECT_THAT(said, Contains(HasSubstr(SaveGameManager::MANDATORY_SAVE_NAME)).Times(1));
  }
}

TEST_F(ProgramTest, ADiskThatFillsLeavesNoTornEvent) {
  // A write that crosses the limit is accepted up to byte 300, so an event at that point would be
  // left cut in the middle unless the game takes the piece back.
  Drive("launch;wait 10", "prlimit --fsize=300");
  EXPECT_THAT(platform::ReadFile(data + "/analytics.jsonl").value_or(""), testing::EndsWith("}\n"));
}

TEST_F(ProgramTest, InstalledItRunsFromAnywhere) {
  const std::string prefix = Install();
  EXPECT_THAT(Play(), testing::Each(testing::Not(testing::StartsWith("tessory:"))));

  const auto entry = platform::ReadFile(prefix + "/share/applications/tessory.desktop");
  // The entry was written at installation, so it still names the place from before the move.
  EXPECT_THAT(entry.value_or(""), HasSubstr(scratch.Path("prefix/bin/tessory")));
  EXPECT_TRUE(fs::exists(prefix + "/share/icons/hicolor/512x512/apps/tessory.png"));
}

TEST_F(ProgramTest, AMissingAssetIsNamedAtLaunch) {
  const std::string shared = Install() + "/share/tessory/";
  for (const char* name : {"assets/art/manifest.json", "assets/art/themes.space_background.png",
                           "assets/art/ui.app_icon.png", "assets/fonts/MPLUS1-Black.otf",
                           "assets/Musics/win.mp3", "data/settings.json", "data/skins.json"}) {
    // One file at a time is set aside and then put back, so each refusal can only be about the
    // name in hand.
    fs::rename(shared + name, scratch.Path("aside"));
    ExpectRefusal(Game(), name);
    fs::rename(scratch.Path("aside"), shared + name);
  }
}

}  // namespace
}  // namespace tessory
