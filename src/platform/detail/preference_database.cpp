#include "platform/detail/preference_database.h"

#include <sqlite3.h>

#include "platform/detail/owned.h"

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

int Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errstr(code), damaged);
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

}  // namespace

struct PreferenceDatabase::Connection {
  Owned<sqlite3, sqlite3_close> database;
  Statement put;
  Statement erase;
};

PreferenceDatabase::PreferenceDatabase(const std::string& path)
    : connection_(std::make_unique<Connection>()) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  connection_->database.reset(database);
  Check(opened);
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  CheckIntegrity(database);
  Check(sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr));
  connection_->put = Prepare(database, "REPLACE INTO preferences (key, value) VALUES (?, ?)");
  connection_->erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
}

PreferenceDatabase::~PreferenceDatabase() = default;

void PreferenceDatabase::ForEach(
    const std::function<void(std::string, Preferences::Value)>& visit) {
  const Statement rows = Prepare(connection_->database.get(), "SELECT key, value FROM preferences");
  sqlite3_stmt* row = rows.get();
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: visit(TextAt(row, 0), sqlite3_column_int(row, 1)); break;
      case SQLITE_FLOAT:
        visit(TextAt(row, 0), static_cast<float>(sqlite3_column_double(row, 1)));
        break;
      case SQLITE_TEXT: visit(TextAt(row, 0), TextAt(row, 1)); break;
      default: break;
    }
  }
}

void PreferenceDatabase::Put(std::string_view key, const Preferences::Value& value) {
  sqlite3_stmt* put = connection_->put.get();
  Bind(put, 1, key);
  std::visit([put](const auto& typed) { Bind(put, 2, typed); }, value);
  Run(put);
}

void PreferenceDatabase::Erase(std::string_view key) {
  Bind(connection_->erase.get(), 1, key);
  Run(connection_->erase.get());
}

}  // namespace tessory::platform
