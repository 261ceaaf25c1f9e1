#include "platform/detail/preference_database.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

#include <sqlite3.h>

#include "platform/detail/owned.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace tessory::platform {
namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

// Long enough for a tool that is reading the file, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 50;

// With a write-ahead log a write survives a kill without waiting for the disk. The value column
// has no type, so each row keeps the type it was given.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;)";

constexpr const char* kIndexInMemory = "PRAGMA locking_mode = EXCLUSIVE";
// SQLite's own threshold for copying the log back. A burst of writes can outrun the copying, and
// past the limit the writer copies the log itself.
constexpr int kCheckpointPages = 1000;
constexpr int kMostLogPages = 4 * kCheckpointPages;
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;

int Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  using enum DatabaseError::Cause;
  throw DatabaseError(sqlite3_errstr(code), damaged               ? Damage
                                            : code == SQLITE_BUSY ? OtherUser
                                                                  : Storage);
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return Statement(statement);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, int value) {
  Check(sqlite3_bind_int(statement, index, value));
}

void Bind(sqlite3_stmt* statement, int index, float value) {
  Check(sqlite3_bind_double(statement, index, value));
}

void Bind(sqlite3_stmt* statement, int index, std::string_view value) {
  Check(sqlite3_bind_text64(statement, index, value.empty() ? "" : value.data(), value.size(),
                            SQLITE_STATIC, SQLITE_UTF8));
}

void Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  Check(code);
}

void CheckIntegrity(sqlite3* database) {
  const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
}

std::string UriOf(std::string_view path, std::string_view options) {
  std::string uri = "file:";
  for (const char c : path) {
    uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri.append("?").append(options);
}

// A full disk or a read-only folder has no place for the log's index, nor maybe for the log. These
// options do without them, so that the player still finds what was saved.
std::string_view OptionsWithoutNewFiles(const std::string& path) {
  const bool hasLog = FileExists(path + "-wal");
  return hasLog ? "vfs=unix-none" : "immutable=1";
}

// Copying the log back into the database takes a few milliseconds once in some hundred writes,
// so it is done on a thread of its own, with a connection of its own, while the writes go on.
class Checkpointer {
 public:
  // Null when the file cannot be opened twice; the writer then copies the log back itself.
  static std::unique_ptr<Checkpointer> For(const std::string& path, sqlite3* writer) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(UriOf(path, "").c_str(), &opened, kOpenFlags, nullptr);
    Owned<sqlite3, sqlite3_close> database(opened);
    // Until it reads the file, a connection does not know of the log.
    if (code != SQLITE_OK || !sqlite3_threadsafe() ||
        sqlite3_exec(opened, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return nullptr;
    }
    return std::unique_ptr<Checkpointer>(new Checkpointer(std::move(database), writer));
  }

 private:
  Checkpointer(Owned<sqlite3, sqlite3_close> database, sqlite3* writer)
      : database_(std::move(database)) {
    sqlite3_wal_autocheckpoint(writer, 0);
    sqlite3_wal_hook(writer, &Checkpointer::OnCommit, this);
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  static int OnCommit(void* self, sqlite3* writer, const char*, int pages) {
    if (pages >= kMostLogPages) {
      sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
      static_cast<Checkpointer*>(self)->Wake();
    }
    return SQLITE_OK;
  }

  void Wake() {
    const std::lock_guard lock(mutex_);
    isDue_ = true;
    due_.notify_one();
  }

  // A failure, as on a full disk, leaves the log to the next try.
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (due_.wait(lock, stop, [this] { return isDue_; })) {
      isDue_ = false;
      lock.unlock();
      sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                nullptr);
      lock.lock();
    }
  }

  Owned<sqlite3, sqlite3_close> database_;
  std::mutex mutex_;
  std::condition_variable_any due_;
  bool isDue_ = false;
  // Last, so that it stops before the rest goes.
  std::jthread thread_;
};

}  // namespace

struct PreferenceDatabase::Connection {
  Connection(const std::string& path, std::string_view options) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(UriOf(path, options).c_str(), &opened, kOpenFlags, nullptr);
    database.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    if (!options.empty()) Check(sqlite3_exec(opened, kIndexInMemory, nullptr, nullptr, nullptr));
    CheckIntegrity(opened);
    Check(sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr));
    put = Prepare(opened, "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    erase = Prepare(opened, "DELETE FROM preferences WHERE key = ?");
    if (options.empty()) checkpointer = Checkpointer::For(path, opened);
  }

  Owned<sqlite3, sqlite3_close> database;
  Statement put;
  Statement erase;
  std::unique_ptr<Checkpointer> checkpointer;
};

PreferenceDatabase::PreferenceDatabase(const std::string& path) {
  try {
    connection_ = std::make_unique<Connection>(path, "");
  } catch (const DatabaseError& error) {
    if (error.cause != DatabaseError::Cause::Storage || FileSize(path) == 0) throw;
    connection_ = std::make_unique<Connection>(path, OptionsWithoutNewFiles(path));
  }
}

PreferenceDatabase::~PreferenceDatabase() = default;

void PreferenceDatabase::ForEach(
    const std::function<void(std::string, Preferences::Value)>& visit) {
  const Statement rows = Prepare(connection_->database.get(), "SELECT key, value FROM preferences");
  sqlite3_stmt* row = rows.get();
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    // The game writes no other types, nor an integer wider than its own: a row that holds one is
    // damaged or foreign, and is left out, so that its key reads as missing.
    const auto leaveOut = [row] {
      Log::Warn("The stored value of {} is damaged, so it reads as missing", TextAt(row, 0));
    };
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        if (const sqlite3_int64 value = sqlite3_column_int64(row, 1); std::in_range<int>(value)) {
          visit(TextAt(row, 0), static_cast<int>(value));
        } else {
          leaveOut();
        }
        break;
      case SQLITE_FLOAT:
        visit(TextAt(row, 0), static_cast<float>(sqlite3_column_double(row, 1)));
        break;
      case SQLITE_TEXT: visit(TextAt(row, 0), TextAt(row, 1)); break;
      default: leaveOut(); break;
    }
  }
}

void PreferenceDatabase::Count() {
  if (++statementsRun_ == endBefore_) std::raise(SIGKILL);
}

void PreferenceDatabase::Exec(const char* sql) {
  Count();
  Check(sqlite3_exec(connection_->database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceDatabase::Put(std::string_view key, const Preferences::Value& value) {
  Count();
  sqlite3_stmt* put = connection_->put.get();
  Bind(put, 1, key);
  std::visit([put](const auto& typed) { Bind(put, 2, typed); }, value);
  Run(put);
}

void PreferenceDatabase::Erase(std::string_view key) {
  Count();
  Bind(connection_->erase.get(), 1, key);
  Run(connection_->erase.get());
}

void PreferenceDatabase::WriteTogether(const std::function<void()>& writes) {
  Exec("BEGIN IMMEDIATE");
  try {
    writes();
    Exec("COMMIT");
  } catch (const DatabaseError&) {
    sqlite3_exec(connection_->database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace tessory::platform
