/*
 * Keeps each setting as a row of key, type tag and value in the prefs table, through statements
 * prepared once on one connection. The getters share select_ and find rows with FindRow; the
 * setters share upsert_ and finish in Execute, which turns a failed step into StoreWriteError. A
 * batch wraps writes in one SQLite transaction, with nesting counted in batchDepth_ because BEGIN
 * itself does not nest.
 */
#include "platform/engine/store/SettingsStore.h"

#include <filesystem>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

namespace sf {
namespace fs = std::filesystem;
namespace {

// The tags are stored in each row and compared exactly, so renaming one makes the values already
// saved under it read as defaults.
constexpr std::string_view kTypeInt = "int";
constexpr std::string_view kTypeFloat = "float";
constexpr std::string_view kTypeString = "string";
constexpr const char* kReadFailedLog = "Settings store read failed, using the default for ";
constexpr const char* kWriteRefused = "Settings store refused to write ";
constexpr const char* kBatchRefused = "Settings store refused a batch of writes: ";

constexpr const char* kSelectSql = "SELECT type, value FROM prefs WHERE key = ?1";
// ON CONFLICT(key) needs a unique constraint on prefs.key. The tag is replaced along with the
// value, so an int key rewritten as a string no longer answers GetInt.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";

std::string ResolvePath(const std::string& pathOrFolder) {
    fs::path path(pathOrFolder);
    std::error_code ec;
    // "saves" becomes saves/settings.sqlite3, while "saves/a.db" is kept as given. Errors land in
    // ec instead of throwing, which leaves an unusable path to the database open.
    if (fs::is_directory(path, ec) || !path.has_extension()) {
        fs::create_directories(path, ec);
        return (path / SettingsStore::kFileName).string();
    }
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return path.string();
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(os::DataFolder()) {}

// database_ is declared before the statements, so it is open when they are prepared and is
// destroyed after they are finalized.
SettingsStore::SettingsStore(const std::string& pathOrFolder)
    : database_(ResolvePath(pathOrFolder)),
      select_(database_.Handle(), kSelectSql),
      upsert_(database_.Handle(), kUpsertSql),
      delete_(database_.Handle(), kDeleteSql),
      deleteAll_(database_.Handle(), kDeleteAllSql) {}

bool SettingsStore::FindRow(StatementUse& row, std::string_view key, std::string_view type) const {
    row->Bind(1, key);
    const int rc = row->Step();
    if (rc == SQLITE_ROW) return row->ColumnText(0) == type;
    if (rc != SQLITE_DONE) log::Error(kReadFailedLog + Quoted(key) + ": " + sqlite3_errmsg(database_.Handle()));
    return false;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    StatementUse row(select_);
    // Tag and value are separate columns, and SQLite would silently convert a mismatched value,
    // text "abc" to 0 for example, so the storage class is checked too.
    if (!FindRow(row, key, kTypeInt) || row->ColumnType(1) != SQLITE_INTEGER) return defaultValue;
    const long long value = row->ColumnInt(1);
    // Only 32-bit values are ever written; anything wider is not ours.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    StatementUse row(select_);
    if (!FindRow(row, key, kTypeFloat)) return defaultValue;
    const int column = row->ColumnType(1);
    if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return defaultValue;
    return static_cast<float>(row->ColumnDouble(1));
}

std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    StatementUse row(select_);
    if (!FindRow(row, key, kTypeString) || row->ColumnType(1) != SQLITE_TEXT) return defaultValue;
    // Copied here because the text belongs to the statement, which row resets on return.
    return std::string(row->ColumnText(1));
}

bool SettingsStore::HasKey(std::string_view key) const {
    StatementUse row(select_);
    row->Bind(1, key);
    return row->Step() == SQLITE_ROW;
}

void SettingsStore::Execute(StatementUse& write, std::string_view key) const {
    if (write->Step() != SQLITE_DONE)
        throw StoreWriteError(kWriteRefused + Quoted(key) + ": " + sqlite3_errmsg(database_.Handle()));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    StatementUse write(upsert_);
    write->Bind(1, key).Bind(2, kTypeInt).Bind(3, value);
    Execute(write, key);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    StatementUse write(upsert_);
    write->Bind(1, key).Bind(2, kTypeFloat).Bind(3, static_cast<double>(value));
    Execute(write, key);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    StatementUse write(upsert_);
    write->Bind(1, key).Bind(2, kTypeString).Bind(3, value);
    Execute(write, key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    StatementUse write(delete_);
    write->Bind(1, key);
    Execute(write, key);
}

void SettingsStore::DeleteAll() {
    StatementUse write(deleteAll_);
    Execute(write, "*");
}

void SettingsStore::Flush() {
    // SQLite cannot checkpoint inside a write transaction, so a flush during a batch is skipped,
    // not postponed.
    if (batchDepth_ == 0) database_.Checkpoint();
}

void SettingsStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    // IMMEDIATE takes the write lock now, so a second copy of the game cannot slip in between.
    if (sqlite3_exec(database_.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Undoes the increment; otherwise the next BeginBatch would pass for a nested one and open
        // no transaction.
        batchDepth_ = 0;
        throw StoreWriteError(std::string(kBatchRefused) + sqlite3_errmsg(database_.Handle()));
    }
}

void SettingsStore::EndBatch(bool keep) {
    if (batchDepth_ == 0) return;
    // One abandoned inner batch dooms the whole: Begin, Begin, End(false), End(true) takes the
    // depth from 2 to 0, rolls back and throws.
    if (!keep) batchFailed_ = true;
    if (--batchDepth_ > 0) return;
    sqlite3* db = database_.Handle();
    if (!batchFailed_ && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    // Copied before the rollback, which would replace the connection's error message.
    const std::string problem = batchFailed_ ? "" : sqlite3_errmsg(db);
    // A failed COMMIT may already have rolled back; autocommit is 0 only while a transaction is
    // still open.
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (keep) throw StoreWriteError(std::string(kBatchRefused) + (problem.empty() ? "an inner batch was abandoned" : problem));
}

}  // namespace sf
