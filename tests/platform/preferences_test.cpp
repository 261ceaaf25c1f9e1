/*
 * Checks the store of preferences, which keeps typed values in a database file. Reads see a write
 * at once; the disk gets it with a commit or when the store closes, and a hold makes commits wait.
 * To see what is really on the disk, tests open another store on the same path, often after a
 * child process did the writing and died by SIGKILL, so that no destructor could save anything.
 * Others damage the file or take away the room to write, and expect the store to go on working.
 */
#include "platform/storage/preferences.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "support/foreign_rows.h"

namespace tessory::platform {
namespace {

// While it lives, no file of this process can be written.
class FullDisk {
 public:
  // A write past the size limit raises SIGXFSZ, which ends the process by default. Ignoring it
  // first makes the write fail with an error instead, as on a full disk.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // The hard limit stays as it is, since an unprivileged process could not raise it again
    // afterwards.
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes back before the handler, so no write can meet the signal's default action in
    // between.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit limit_{};
};

class PreferencesTest : public testing::Test {
 protected:
  // Must be declared before path, which is built from it.
  TemporaryFolder folder;
  std::string path = folder.Path(kPreferencesFile);
  LogCapture log;
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesBetweenRuns) {
  // The length of 31 is given because the text holds a zero byte, at which a C string would end.
  // The quote, that byte and one that is not valid UTF-8 must survive in a key as well as in a
  // value.
  const std::string awkward("'; DROP TABLE preferences; --\0\xff", 31);
  {
    Preferences prefs(path);
    prefs.SetInt("coin", INT32_MIN);
    prefs.SetFloat("whole", 2);
    prefs.SetString("digits", "12");
    prefs.SetString("empty", "");
    prefs.SetString(awkward, awkward);
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  const Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("coin"), INT32_MIN);
  EXPECT_EQ(prefs.GetFloat("whole"), 2);
  // An empty text is a value, not a missing key.
  EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
  EXPECT_EQ(prefs.GetString(awkward), awkward);
  EXPECT_FALSE(prefs.HasKey("gone"));
  // Types are not converted: an entry asked for as another type gives the fallback, and nothing is
  // logged.
  EXPECT_EQ(prefs.GetInt("whole", 7), 7);
  EXPECT_EQ(prefs.GetInt("digits", 7), 7);
  EXPECT_EQ(prefs.GetString("coin", "fallback"), "fallback");
  EXPECT_TRUE(log.Lines().empty());
}

// A damaged file or another program can hold integers wider than the game's. Read as 32 bits,
// they were other numbers.
TEST_F(PreferencesTest, AnIntegerWiderThanTheGamesReadsAsMissingAndIsWrittenOver) {
  // Cut to 32 bits, 4,294,967,396 would read as 100, since 2^32 is 4,294,967,296. The two limits
  // of 32 bits are the last values that still fit.
  const struct {
    std::string key;
    int64_t stored;
    std::optional<int> read;
  } cases[] = {
      {"coin", 3'000'000'000, std::nullopt},
      {"wraps to 100", 4'294'967'396, std::nullopt},
      {"ten digits", 9'999'999'999, std::nullopt},
      {"below", -3'000'000'000, std::nullopt},
      {"top", INT32_MAX, INT32_MAX},
      {"bottom", INT32_MIN, INT32_MIN},
      {"plain", 250, 250},
  };
  std::vector<std::pair<std::string, int64_t>> rows;
  for (const auto& row : cases) rows.emplace_back(row.key, row.stored);
  ASSERT_TRUE(WriteForeignIntegers(path, rows));
  {
    Preferences prefs(path);
    for (const auto& [key, stored, read] : cases) {
      EXPECT_EQ(prefs.HasKey(key), read.has_value()) << stored;
      EXPECT_EQ(prefs.GetInt(key, 7), read.value_or(7)) << stored;
      const std::string warning =
          fmt::format("The stored value of {} is damaged, so it reads as missing", key);
      // One warning for each damaged key, although it has been asked for twice by now.
      EXPECT_EQ(log.Count(warning), read ? 0 : 1) << stored;
      if (!read) prefs.SetInt(key, 5);
    }
  }
  const Preferences prefs(path);
  for (const auto& [key, stored, read] : cases) EXPECT_EQ(prefs.GetInt(key), read.value_or(5));
  // Written over, they are sound again.
  EXPECT_EQ(log.Count("is damaged"),
            std::ranges::count_if(cases, [](const auto& row) { return !row.read; }));
}

// What one commit takes reaches the disk whole or not at all: a payment and the game that no
// longer holds it. A hold keeps commits waiting, and closing the store writes everything.
TEST_F(PreferencesTest, ACommitSurvivesAKillWholeOrNotAtAll) {
  enum class Ending { NoCommit, Commit, CommitUnderHold, CommitAfterRelease };
  // Runs in the child process of a death test. SIGKILL gives the store no chance to close, which
  // matters because closing would write what was never committed.
  const auto writeAndDie = [this](Ending ending) {
    Preferences prefs(path);
    if (ending == Ending::CommitUnderHold || ending == Ending::CommitAfterRelease) prefs.Hold();
    prefs.SetInt("coin", 101);
    prefs.SetString("game", "paid");
    prefs.DeleteKey("block");
    if (ending == Ending::CommitAfterRelease) prefs.Release();
    if (ending != Ending::NoCommit) prefs.Commit();
    std::raise(SIGKILL);
  };
  for (const auto& [ending, written] : {std::pair{Ending::NoCommit, false},
                                        {Ending::Commit, true},
                                        {Ending::CommitUnderHold, false},
                                        {Ending::CommitAfterRelease, true}}) {
    SCOPED_TRACE(static_cast<int>(ending));
    {
      // Puts back the state before the payment for each ending, and closes the store so that it is
      // on the disk.
      Preferences prefs(path);
      prefs.SetInt("coin", 100);
      prefs.SetString("game", "unpaid");
      prefs.SetInt("block", 1);
    }
    EXPECT_EXIT(writeAndDie(ending), testing::KilledBySignal(SIGKILL), "");
    const Preferences prefs(path);
    // The three keys must agree: 101, paid and no block, or 100, unpaid and the block still there.
    EXPECT_EQ(prefs.GetInt("coin"), written ? 101 : 100);
    EXPECT_EQ(prefs.GetString("game"), written ? "paid" : "unpaid");
    EXPECT_EQ(prefs.HasKey("block"), !written);
  }
  {
    // Still on hold and never committed, so only the closing can write the 7.
    Preferences prefs(path);
    prefs.Hold();
    prefs.SetInt("coin", 7);
    EXPECT_EQ(prefs.GetInt("coin"), 7);
  }
  EXPECT_EQ(Preferences(path).GetInt("coin"), 7);
}

// A value stored from outside the game reaches the disk at once, and leaves what the game holds.
TEST_F(PreferencesTest, AKeyCommittedAloneLeavesTheHeldWrites) {
  const auto writeAndDie = [this] {
    Preferences prefs(path);
    prefs.Hold();
    prefs.SetInt("coin", 101);
    prefs.SetString("mark", "answered");
    // Needs no release: mark goes through, while coin, though set earlier, keeps waiting and is
    // lost with the process.
    prefs.CommitAlone("mark");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  const Preferences prefs(path);
  EXPECT_EQ(prefs.GetString("mark"), "answered");
  EXPECT_FALSE(prefs.HasKey("coin"));
}

TEST_F(PreferencesTest, SetsEachDamagedDatabaseAside) {
  // The temporary store closes at the end of this line, so its value is in the file that is read
  // next.
  Preferences(path).SetInt("coin", 250);
  std::string scribbled = *ReadFile(path);
  // Spoils 64 bytes in the middle and leaves the head of the file whole. The second case below is
  // no database from its first byte on.
  scribbled.replace(scribbled.size() / 2, 64, 64, '\xff');

  for (const auto& [bytes, aside] :
       {std::pair{scribbled, ".damaged"}, {std::string(200, 'x'), ".damaged-2"}}) {
    ASSERT_TRUE(WriteFile(path, bytes));
    {
      Preferences prefs(path);
      EXPECT_FALSE(prefs.HasKey("coin"));
      prefs.SetInt("coin", 5);
    }
    // The damaged bytes are kept unchanged, under a numbered name once the plain one is taken.
    EXPECT_EQ(ReadFile(path + aside), bytes);
    EXPECT_EQ(Preferences(path).GetInt("coin"), 5);
  }
  EXPECT_EQ(log.Count("starts afresh"), 2);
}

TEST_F(PreferencesTest, PlaysOnThroughAFullDiskAndCatchesUp) {
  {
    Preferences prefs(path);
    {
      const FullDisk full;
      prefs.SetInt("coin", 250);
      prefs.Commit();
      prefs.SetInt("mode", 1);
      prefs.Commit();
    }
    EXPECT_EQ(prefs.GetInt("coin"), 250);
    // Both commits failed, but a single message is logged for them.
    EXPECT_EQ(log.Count("cannot be saved"), 1);
    // Nothing has reached the file yet, so the 250 above came from memory.
    EXPECT_FALSE(Preferences(path).HasKey("coin"));
    // With room again, the next commit takes what failed with it.
    prefs.SetInt("wheel", 2);
    prefs.Commit();
    const Preferences onDisk(path);
    EXPECT_EQ(onDisk.GetInt("coin"), 250);
    EXPECT_EQ(onDisk.GetInt("mode"), 1);
  }
}

// Another thread copies the log back into the database, as the writes go on.
TEST_F(PreferencesTest, ABurstOfWritesReachesTheDatabaseBeforeItCloses) {
  constexpr int kKeys = 600;
  // 600 values of 4000 bytes make 2,400,000 bytes, each value in a commit of its own.
  const std::string value(4000, 'x');
  Preferences prefs(path);
  for (int i = 0; i < kKeys; ++i) {
    prefs.SetString("game " + std::to_string(i), value);
    prefs.Commit();
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The store is still open here, so the file must grow by the copying thread and not by the
  // closing. The deadline keeps a failure from waiting for ever.
  while (FileSize(path) < kKeys * value.size() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(FileSize(path), kKeys * value.size());
}

// The tests of kills count on this: each put and erase, and each transaction's start and end, is a
// statement, and the armed one never reaches the disk.
TEST_F(PreferencesTest, EndsTheProcessJustBeforeTheArmedStatement) {
  // Runs ten statements. The first transaction, with a, takes 1 to 3, and the commit under the
  // hold runs none. The held changes to b and c share 4 to 7, and d takes 8 to 10.
  const auto write = [](Preferences& prefs) {
    prefs.SetInt("a", 1);
    prefs.Commit();
    prefs.Hold();
    prefs.SetInt("b", 2);
    prefs.DeleteKey("c");
    prefs.Commit();
    prefs.Release();
    prefs.Commit();
    prefs.SetInt("d", 4);
    prefs.Commit();
  };
  // Ending before 7 leaves b out and c in place, since their transaction never ended; ending
  // before 8 keeps both changes. Before 10, d is put but not committed, so it is absent.
  const struct {
    int statement;
    std::vector<std::string> kept;
  } cases[] = {
      {1, {"c"}}, {3, {"c"}}, {4, {"a", "c"}}, {7, {"a", "c"}}, {8, {"a", "b"}}, {10, {"a", "b"}},
  };
  for (const auto& [statement, kept] : cases) {
    SCOPED_TRACE(statement);
    // Each case has a database of its own, seeded with c so that there is something to erase.
    const std::string at = folder.Path(fmt::format("{}.db", statement));
    Preferences(at).SetInt("c", 3);
    const auto writeAndEnd = [&] {
      Preferences prefs(at);
      // The armed number counts on from the statements that have already run.
      prefs.EndProcessBeforeStatement(prefs.StatementsRun() + statement);
      write(prefs);
    };
    EXPECT_EXIT(writeAndEnd(), testing::KilledBySignal(SIGKILL), "");
    const Preferences prefs(at);
    std::vector<std::string> found;
    for (const char* key : {"a", "b", "c", "d"}) {
      if (prefs.HasKey(key)) found.emplace_back(key);
    }
    EXPECT_EQ(found, kept);
  }
  Preferences(path).SetInt("c", 3);
  Preferences prefs(path);
  write(prefs);
  // With nothing armed, the same writes run to their end, and the total confirms the numbering of
  // the cases.
  EXPECT_EQ(prefs.StatementsRun(), 10);
}

}  // namespace
}  // namespace tessory::platform
