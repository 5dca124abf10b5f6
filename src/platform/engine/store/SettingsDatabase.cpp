#include "platform/engine/store/SettingsDatabase.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/engine/Log.h"

namespace sf {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
constexpr const char* kMovedAsideLog = "Settings store could not be used, moved it aside and started a fresh one: ";
constexpr const char* kMemoryOnlyLog = "Settings store cannot be opened, settings of this run will not be kept: ";
constexpr const char* kNotWalLog = "Settings store runs without a write-ahead log: ";
constexpr const char* kCheckpointLog = "Settings store checkpoint failed: ";
constexpr const char* kReadOnlyLog = "Settings store is read-only, progress of this run will not be kept: ";
constexpr const char* kSalvagedLog = "Settings store: settings read back from the store put aside: ";
constexpr const char* kReclaimedLog = "Settings store: its journal files were left read-only, made them usable again: ";
constexpr const char* kCorruptSuffix = ".corrupt-";
constexpr const char* kMemoryPath = ":memory:";
// A second copy of the game writing at the same moment waits this long before a write gives up.
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// The outcome of trying one file: an open connection, or why the file cannot serve.
struct Attempt {
    sqlite3* db = nullptr;
    std::string problem;
    bool inUse = false;  // locked by another process: the file is fine, leave it alone
};

bool IsLockError(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Runs a statement that answers at most one text row. nullopt with `problem` set on error.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& problem, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::optional<std::string> answer;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            answer = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            answer = "";
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) problem = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK ? answer : std::nullopt;
}

// Empty when the file holds our table (or no table yet), else what is wrong with it.
std::string ShapeProblem(sqlite3* db, int& rc) {
    std::string problem;
    auto columns = QueryText(db,
                             "SELECT group_concat(name || ':' || pk, ',') FROM "
                             "(SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid)",
                             problem, rc);
    if (!columns) return problem;
    if (*columns == "key:1,type:0,value:0") return {};
    if (!columns->empty()) return "table prefs has columns " + *columns;
    auto tables = QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", problem, rc);
    if (!tables) return problem;
    return *tables == "0" ? std::string() : "no prefs table among " + *tables + " tables";
}

// Closes a connection, leaving its -wal and -shm in place: closing a writable connection
// folds the log into the main file and deletes it, which must not happen to a damaged store.
struct ReadOnlyConnection {
    sqlite3* db = nullptr;
    ~ReadOnlyConnection() { sqlite3_close(db); }
};

// Checks an existing file without writing to it. Empty when it can serve as the store.
std::string Inspect(const std::string& path, bool& inUse) {
    ReadOnlyConnection connection;
    int rc = sqlite3_open_v2(path.c_str(), &connection.db, SQLITE_OPEN_READONLY, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(connection.db, 1);
        sqlite3_busy_timeout(connection.db, kBusyTimeoutMs);
        if (auto integrity = QueryText(connection.db, "PRAGMA integrity_check", problem, rc)) {
            if (*integrity != "ok") return "integrity check: " + *integrity;
            problem = ShapeProblem(connection.db, rc);
        }
    } else {
        problem = connection.db ? sqlite3_errmsg(connection.db) : "out of memory";
    }
    inUse = IsLockError(rc);
    return problem;
}

Attempt TryOpen(const std::string& path, bool inspect) {
    Attempt attempt;
    if (inspect) {
        attempt.problem = Inspect(path, attempt.inUse);
        if (!attempt.problem.empty()) return attempt;
    }
    int rc = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](std::string problem) {
        attempt.problem = std::move(problem);
        attempt.inUse = IsLockError(rc);
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
        return attempt;
    };
    if (rc != SQLITE_OK) return fail(attempt.db ? sqlite3_errmsg(attempt.db) : "out of memory");
    sqlite3_extended_result_codes(attempt.db, 1);
    sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);

    // WAL with FULL sync: every commit is on disk when the write returns, and a crash
    // between writes never leaves a half-written store.
    std::string problem;
    auto mode = QueryText(attempt.db, "PRAGMA journal_mode=WAL", problem, rc);
    if (!mode) return fail(problem);
    if (*mode != "wal" && path != kMemoryPath) log::Warning(kNotWalLog + path + " (" + *mode + ")");
    if (!QueryText(attempt.db, "PRAGMA synchronous=FULL", problem, rc)) return fail(problem);
    if (!QueryText(attempt.db, kSchema, problem, rc)) return fail(problem);
    return attempt;
}

bool AnyStoreFileExists(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (fs::exists(path + suffix, ec)) return true;
    return false;
}

// "<path>.corrupt-20240131T120000Z", with "-2", "-3" … when that name is taken.
std::string CorruptName(const std::string& path) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path + kCorruptSuffix + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + kCompanionSuffixes[0], ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Renames the store and its companions out of the way; the files are kept for inspection.
std::optional<std::string> MoveAside(const std::string& path) {
    const std::string target = CorruptName(path);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

bool Writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Whether this run may change the store: its file and its folder (where the journal files go).
bool CanWriteStore(const std::string& path) {
    std::error_code ec;
    return Writable(FolderOf(path)) && (!fs::exists(path, ec) || Writable(path));
}

// A run that could only read the store leaves its journal files with the store file's
// read-only permission; once the store is writable again they would refuse every write. The
// log may hold committed writes, so it is made writable again; the index (-shm) is rebuilt from
// the log, and an empty log holds nothing: those may go when they cannot be made writable.
void ReclaimCompanions(const std::string& path) {
    bool reclaimed = false;
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        std::error_code ec;
        if (!fs::exists(companion, ec) || Writable(companion)) continue;
        reclaimed = true;
        fs::permissions(companion, fs::perms::owner_write, fs::perm_options::add, ec);
        if (Writable(companion)) continue;
        if (std::string(suffix) == "-shm" || fs::file_size(companion, ec) == 0) fs::remove(companion, ec);
    }
    if (reclaimed) log::Warning(kReclaimedLog + path);
}

// "file:" address of a path for SQLite: the characters that would end the path are escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

// The rows of a store this run cannot write, copied into a store in memory: the game plays on
// with the player's progress, and nothing is written to the folder. Null when it cannot be read.
sqlite3* ReadOnlyCopy(const std::string& path, std::string& problem) {
    std::error_code ec;
    // Without a log to read the file is all there is, and `immutable` reads it without creating
    // the journal files a read-only folder could not hold.
    const bool logHasWrites = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
    const std::string uri = FileUri(path) + (logHasWrites ? "?mode=ro" : "?immutable=1");
    ReadOnlyConnection file;
    int rc = sqlite3_open_v2(uri.c_str(), &file.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) problem = ShapeProblem(file.db, rc);
    else problem = file.db ? sqlite3_errmsg(file.db) : "out of memory";
    if (!problem.empty()) return nullptr;
    Attempt memory = TryOpen(kMemoryPath, false);
    if (!memory.db) {
        problem = memory.problem;
        return nullptr;
    }
    sqlite3_backup* copy = sqlite3_backup_init(memory.db, "main", file.db, "main");
    if (copy) sqlite3_backup_step(copy, -1);
    rc = copy ? sqlite3_backup_finish(copy) : sqlite3_errcode(memory.db);
    if (rc == SQLITE_OK && QueryText(memory.db, kSchema, problem, rc)) return memory.db;
    if (problem.empty()) problem = sqlite3_errmsg(memory.db);
    sqlite3_close(memory.db);
    return nullptr;
}

// Copies every row that can still be read from a store put aside into the fresh one, in one
// transaction. Rows are looked up one by one, so a page lost to damage costs only the rows on
// it; the lookups end after a long run of numbers that hold no row.
StoreOpening Salvage(const std::string& movedTo, sqlite3* fresh) {
    constexpr int kEmptyRunEnd = 10000;
    std::error_code ec;
    const bool logHasWrites = fs::exists(movedTo + "-wal", ec) && fs::file_size(movedTo + "-wal", ec) > 0;
    const std::string uri = FileUri(movedTo) + (logHasWrites ? "?mode=ro" : "?immutable=1");
    ReadOnlyConnection old;
    if (sqlite3_open_v2(uri.c_str(), &old.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        return StoreOpening::StartedAfresh;
    // A file cut short still names its old length; SQLite refuses such a file unless the
    // schema may be edited, and then reads what is there. Nothing is written to it.
    sqlite3_exec(old.db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    if (sqlite3_prepare_v2(old.db, "SELECT key, type, value FROM prefs WHERE rowid = ?1", -1, &read, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(fresh, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &write,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(read);
        return StoreOpening::StartedAfresh;
    }
    sqlite3_exec(fresh, "BEGIN", nullptr, nullptr, nullptr);
    int rows = 0, lost = 0;
    for (sqlite3_int64 rowid = 1, empty = 0; empty < kEmptyRunEnd; ++rowid) {
        sqlite3_bind_int64(read, 1, rowid);
        const int rc = sqlite3_step(read);
        if (rc == SQLITE_ROW) {
            for (int column = 0; column < 3; ++column)
                sqlite3_bind_value(write, column + 1, sqlite3_column_value(read, column));
            if (sqlite3_step(write) == SQLITE_DONE) ++rows;
            else ++lost;
            sqlite3_reset(write);
            empty = 0;
        } else {
            if (rc != SQLITE_DONE) ++lost;
            ++empty;
        }
        sqlite3_reset(read);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    const bool kept = sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!kept) sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
    log::Warning(kSalvagedLog + std::to_string(kept ? rows : 0) + " read back" +
                 (lost ? ", " + std::to_string(lost) + " lookups failed" : ""));
    if (!kept || rows == 0) return StoreOpening::StartedAfresh;
    return lost == 0 ? StoreOpening::Recovered : StoreOpening::PartlyRecovered;
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::string& path) : path_(path) {
    const bool existing = AnyStoreFileExists(path_);
    std::string problem;
    if (existing && !CanWriteStore(path_)) {
        db_ = ReadOnlyCopy(path_, problem);
        inMemory_ = true;
        if (db_) {
            log::Warning(kReadOnlyLog + path_);
            opening_ = StoreOpening::ReadOnly;
            return;
        }
    } else {
        if (existing) ReclaimCompanions(path_);
        Attempt attempt = TryOpen(path_, existing);
        std::optional<std::string> movedTo;
        if (!attempt.db && !attempt.inUse && existing) {
            if ((movedTo = MoveAside(path_))) {
                log::Error(kMovedAsideLog + path_ + " (" + attempt.problem + "), kept as " + *movedTo);
                attempt = TryOpen(path_, false);
            }
        }
        db_ = attempt.db;
        if (db_) {
            if (movedTo) opening_ = Salvage(*movedTo, db_);
            return;
        }
        problem = attempt.problem;
    }
    log::Error(kMemoryOnlyLog + path_ + " (" + problem + ")");
    db_ = TryOpen(kMemoryPath, false).db;
    inMemory_ = true;
    opening_ = StoreOpening::NotKept;
}

SettingsDatabase::~SettingsDatabase() { sqlite3_close(db_); }

void SettingsDatabase::Checkpoint() {
    if (inMemory_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A reader in another copy of the game can hold the log open; the next checkpoint catches up.
    if (rc != SQLITE_OK && !IsLockError(rc)) log::Error(kCheckpointLog + std::string(sqlite3_errmsg(db_)));
}

}  // namespace sf
