/*
 * Checks file access and the storage formats built on it, mostly by how they fail. Tests that
 * touch the disk work in a temporary folder of their own. Failures come in two forms: constructors
 * throw a FatalError, while the free functions and Bitmap::Decode return a result that tests as
 * false. To make a write fail, the tests mostly put a file or folder in its way, since permissions
 * would not stop a privileged user.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/image/bitmap.h"
#include "platform/log.h"
#include "platform/storage/base64.h"
#include "platform/storage/mapped_file.h"
#include "platform/storage/settings.h"

namespace tessory::platform {
namespace {

using testing::HasSubstr;

// Matches a callable that throws a FatalError with this text anywhere in its message.
auto FailsSaying(const std::string& text) {
  return testing::ThrowsMessage<FatalError>(HasSubstr(text));
}

TEST(Files, OneCopyAtATimeHoldsAFolder) {
  const TemporaryFolder folder;
  const ScopedVariable xdg("XDG_DATA_HOME", folder.Path().c_str());
  {
    const Files first;
    // The default folder is tessory below XDG_DATA_HOME, so both objects name the same one. The
    // lock must hold even within one process, and end with the object that took it.
    EXPECT_THAT([&] { Files second(folder.Path("tessory")); }, FailsSaying("already running"));
  }
  EXPECT_NO_THROW(Files{});
}

TEST(Files, ReportsWhatCannotBeWritten) {
  const TemporaryFolder folder;
  const std::string file = folder.Path("file");
  ASSERT_TRUE(WriteFile(file, "x"));
  EXPECT_THAT([&] { Files files(file + "/data"); }, FailsSaying(file + "/data"));
  EXPECT_THAT(WriteFile(file + "/save", "x").error, HasSubstr(file + "/save"));
  // This device opens like a file and refuses the data, so the failure shows only in the write
  // itself.
  EXPECT_FALSE(AppendFile("/dev/full", "x"));
  EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
  const TemporaryFolder folder;
  const std::string save = folder.Path("new/save");
  ASSERT_TRUE(WriteFile(save, "one"));
  ASSERT_TRUE(AppendFile(save, " two"));
  // WriteFile creates missing folders, so this leaves a folder under the .tmp name that the next
  // write needs.
  ASSERT_TRUE(WriteFile(save + ".tmp/obstacle", ""));
  EXPECT_FALSE(WriteFile(save, "three"));
  EXPECT_EQ(ReadFile(save), "one two");
}

TEST(MappedFile, HoldsTheBytesAndNamesWhatCannotBeRead) {
  const TemporaryFolder folder;
  const std::string file = folder.Path("file"), empty = folder.Path("empty");
  ASSERT_TRUE(WriteFile(file, std::string("a\0b", 3)));
  // The system maps no region of length zero, so an empty file needs handling of its own.
  ASSERT_TRUE(WriteFile(empty, ""));
  EXPECT_EQ(MappedFile(file).Bytes(), std::string_view("a\0b", 3));
  EXPECT_TRUE(MappedFile(empty).Bytes().empty());
  for (const std::string& unreadable : {folder.Path("missing"), folder.Path()}) {
    EXPECT_THAT([&] { MappedFile mapped(unreadable); }, FailsSaying("Cannot read " + unreadable));
  }
}

TEST(Base64, MatchesTheStandardAndRefusesOtherText) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
  }
  // Padding that is missing, too long or followed by more text, and a character outside the
  // alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(DecodeBase64(text));
}

TEST(Settings, LaysOneFileOverAnotherEntryByEntry) {
  const TemporaryFolder folder;
  ASSERT_TRUE(WriteFile(folder.Path("config"), R"({"a": {"url": "x", "n": 1, "big": 1e99}})"));
  Settings settings(folder.Path("config"));
  settings.Merge(R"({"a": {"n": 2}})");
  const LogCapture log;
  EXPECT_EQ(settings.GetString("a.url"), "x");
  EXPECT_EQ(settings.GetInt("a.n"), 2);
  // A path that leads nowhere gives the fallback in silence. A value of the wrong type or range,
  // such as 1e99 for a float, gives it too but is logged.
  EXPECT_EQ(settings.GetInt("a.url.deeper", 7), 7);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(settings.GetBool("a.url", true));
  EXPECT_EQ(settings.GetFloat("a.big", 7), 7);
  EXPECT_EQ(log.Count("ignored"), 2);
}

TEST(Settings, NamesAMissingOrBrokenFile) {
  const TemporaryFolder folder;
  const std::string config = folder.Path("config");
  EXPECT_THAT([&] { Settings settings(config); }, FailsSaying(config));
  // [1] is sound JSON but no object, and the 100,000 open brackets must end in the same error
  // instead of exhausting the stack.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("[1]"), std::string(100'000, '[')}) {
    ASSERT_TRUE(WriteFile(config, text));
    EXPECT_THAT([&] { Settings settings(config); }, FailsSaying(config));
  }
}

TEST(Bitmap, SurvivesPngAndRefusesDamage) {
  Bitmap bitmap(2, 3);
  bitmap.At(1, 0)[3] = 200;
  bitmap.FlipVertically();
  const std::string png = bitmap.EncodePng();
  const auto decoded = Bitmap::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, bitmap.pixels);
  // Of three rows, the flip takes row 0 to row 2.
  EXPECT_EQ(decoded->At(1, 2)[3], 200);
  EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Bitmap::Decode("<html>"));
}

TEST(Log, OnlyReportsPassWhileItIsOff) {
  const LogCapture log;
  Log::Info("level {}", 1);
  Log::SetEnabled(false);
  Log::Error("hidden");
  // The argument goes in as it is, so braces inside it are not read as a format.
  Log::Report("shown {}", "{}");
  EXPECT_THAT(log.Lines(), testing::ElementsAre("level 1", "shown {}"));
}

}  // namespace
}  // namespace tessory::platform
