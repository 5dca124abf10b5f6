/*
 * Stores players, tickets, statistics and the rest in one SQLite file, with one connection for
 * writing, several for reading and one for checkpoints. Reading methods borrow a connection from
 * Reader for as long as they read. Changing methods hand a function to Write, which queues it and
 * blocks until WriterLoop, on its own thread, has committed it together with the other writes
 * waiting. Both sides prepare SQL through a Use, which holds the connection's mutex, so a
 * Statement must end before the Use it came from.
 */
#include "SqliteStore.h"

#include <stdexcept>

#include "Schema.h"

namespace sfserver {
namespace {
constexpr int kReaders = 4;
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kBackstopCheckpointPages = "10000";  // the writer checkpoints itself only past this

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("sqlite " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + why);
    }
}
}  // namespace

// Opened with NOMUTEX, so SQLite does not guard the connection itself: once several threads can
// reach it, `mutex` must be held, which Use does.
struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    std::mutex mutex;
    // Keyed by the address of the SQL text and not by its content. Callers must pass string
    // literals, since a buffer that is reused could bring back the statement of another query.
    std::unordered_map<const char*, sqlite3_stmt*> statements;

    explicit Connection(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw std::runtime_error("cannot open the store " + file + ": " + why);
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
    }
    ~Connection() {
        // sqlite3_close refuses a connection that still has unfinalized statements, so they go
        // first.
        for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

// A cached prepared statement in use: values go in only through Bind, and the statement is
// reset for its next use when this goes out of scope.
class SqliteStore::Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    ~Statement() {
        // Without the reset, a SELECT read only in part would keep its read transaction open on
        // this connection.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Values>
    Statement& Bind(const Values&... values) {
        // SQLite numbers parameters from 1, and the fold binds from left to right: Bind(name,
        // player) sets 1 to name and 2 to player.
        int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, "step");
    }
    void Run() {
        while (Step()) {
        }
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        // NULL becomes an empty string. The text is fetched before its length, as the first call
        // may convert the value.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    void BindOne(int index, std::int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value)); }
    void BindOne(int index, int value) { Check(sqlite3_bind_int64(stmt_, index, value)); }
    void BindOne(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before
        // the statement runs.
        Check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    }
    void Check(int rc) const {
        if (rc != SQLITE_OK) Fail(db_, "bind");
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

// One connection held for one store call.
class SqliteStore::Use {
public:
    explicit Use(Connection& c) : c_(c), lock_(c.mutex) {}
    Use(Connection& c, std::unique_lock<std::mutex> held) : c_(c), lock_(std::move(held)) {}

    // Compiles a query the first time this connection sees it and hands out the same statement
    // afterwards. Two live Statements for one SQL text would share a cursor, so the first must end
    // before the second is asked for.
    Statement Prepare(const char* sql) {
        auto it = c_.statements.find(sql);
        if (it == c_.statements.end()) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(c_.db, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail(c_.db, "prepare");
            it = c_.statements.emplace(sql, stmt).first;
        }
        return Statement(c_.db, it->second);
    }
    sqlite3* db() { return c_.db; }

private:
    Connection& c_;
    std::unique_lock<std::mutex> lock_;
};

namespace {
// Holds a write transaction open for one store call; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Exec(db_, "COMMIT");
        // Set only after COMMIT has succeeded, so a failed one is still rolled back by the
        // destructor.
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};
}  // namespace

// Lives on the stack of the thread waiting in Write, while the queue and the writer hold pointers
// to it. writeMutex_ guards `done`; once that is set and the mutex released, the job may be gone.
struct SqliteStore::WriteJob {
    const std::function<void(Use&)>& write;
    std::exception_ptr error;
    bool done = false;
};

SqliteStore::SqliteStore(const std::string& file) : file_(file), writer_(std::make_unique<Connection>(file)) {
    // WAL with NORMAL sync: a commit is in the log before the answer goes out, so a killed
    // server loses nothing it acknowledged; only a power cut may lose the last commits.
    Exec(writer_->db, "PRAGMA journal_mode=WAL");
    Exec(writer_->db, "PRAGMA synchronous=NORMAL");
    Exec(writer_->db, std::string("PRAGMA wal_autocheckpoint=") + kBackstopCheckpointPages);
    // The tables exist before the readers open, and the writer thread starts last, so Migrate has
    // the writer connection to itself.
    Migrate();
    checkpointer_ = std::make_unique<Connection>(file);
    for (int i = 0; i < kReaders; ++i) readers_.push_back(std::make_unique<Connection>(file));
    writerThread_ = std::thread([this] { WriterLoop(); });
}

SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(writeMutex_);
        stopping_ = true;
    }
    writeWake_.notify_all();
    // The writer thread leaves only when the queue is empty, so writes already queued are still
    // run and answered.
    writerThread_.join();
}

// Runs `write` on the writer thread and returns once it is committed, so it may capture the
// caller's locals by reference. An exception from it, or from the commit, is thrown here. It must
// not be called from inside a write: the writer thread would wait for itself.
void SqliteStore::Write(const std::function<void(Use&)>& write) {
    WriteJob job{write, nullptr, false};
    std::unique_lock lock(writeMutex_);
    writes_.push_back(&job);
    writeWake_.notify_one();
    writeDone_.wait(lock, [&] { return job.done; });
    if (job.error) std::rethrow_exception(job.error);
}

// Takes every write waiting, runs each in a savepoint of one transaction, commits once and
// answers them all. A failed commit fails every write of the group: none of them is stored.
void SqliteStore::WriterLoop() {
    while (true) {
        std::deque<WriteJob*> group;
        {
            std::unique_lock lock(writeMutex_);
            writeWake_.wait(lock, [this] { return stopping_ || !writes_.empty(); });
            if (writes_.empty()) return;
            // Taking the whole queue and letting go of the lock lets new writes gather while this
            // group runs; they form the next one.
            group.swap(writes_);
        }
        Use w(*writer_);
        std::exception_ptr groupError;
        try {
            w.Prepare("BEGIN IMMEDIATE").Run();
            for (WriteJob* job : group) {
                // The savepoint confines a failure to its own write: if the second of three
                // throws, the first and third are still committed and only the second caller gets
                // the exception.
                w.Prepare("SAVEPOINT one_write").Run();
                try {
                    job->write(w);
                    w.Prepare("RELEASE one_write").Run();
                } catch (...) {
                    job->error = std::current_exception();
                    w.Prepare("ROLLBACK TO one_write").Run();
                    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be
                    // released as well.
                    w.Prepare("RELEASE one_write").Run();
                }
            }
            w.Prepare("COMMIT").Run();
        } catch (...) {
            groupError = std::current_exception();
            // The result is not checked, since there may be no transaction left to roll back.
            sqlite3_exec(w.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        {
            std::lock_guard lock(writeMutex_);
            for (WriteJob* job : group) {
                if (groupError) job->error = groupError;
                job->done = true;
            }
        }
        writeDone_.notify_all();
    }
}

// The first free reader, else wait for one.
SqliteStore::Use SqliteStore::Reader() {
    // The starting point moves on with each call to spread the load: with 4 readers and start 5,
    // the order is 1, 2, 3, 0. If all are busy, the call waits for the first it tried, here 1.
    const unsigned start = nextReader_++;
    for (unsigned i = 0; i < readers_.size(); ++i) {
        Connection& c = *readers_[(start + i) % readers_.size()];
        std::unique_lock lock(c.mutex, std::try_to_lock);
        if (lock.owns_lock()) return Use(c, std::move(lock));
    }
    return Use(*readers_[start % readers_.size()]);
}

void SqliteStore::Migrate() {
    Use w(*writer_);
    Exec(w.db(), "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    {
        // The block ends the query before the steps run. max over an empty table gives one row
        // holding NULL, which Int reads as 0, so a new store runs every step.
        auto q = w.Prepare("SELECT max(version) FROM schema_version");
        if (q.Step()) schemaVersion_ = static_cast<int>(q.Int(0));
    }
    const int newest = Migrations().back().version;
    if (schemaVersion_ > newest)
        throw std::runtime_error("the store has schema version " + std::to_string(schemaVersion_) +
                                 ", newer than this server's " + std::to_string(newest));
    for (const Migration& m : Migrations()) {
        if (m.version <= schemaVersion_) continue;
        Transaction tx(w.db());
        for (const std::string& s : m.statements) Exec(w.db(), ForDialect(s, "INTEGER PRIMARY KEY"));
        // Recorded in the transaction of the step itself, so an interruption leaves both or
        // neither.
        w.Prepare("INSERT INTO schema_version (version) VALUES (?)").Bind(m.version).Run();
        tx.Commit();
        schemaVersion_ = m.version;
    }
}

int SqliteStore::SchemaVersion() { return schemaVersion_; }

void SqliteStore::Housekeeping() {
    // Copies the log into the database without blocking the writer or the readers.
    Use c(*checkpointer_);
    // PASSIVE copies what it can without waiting for others; what is left can go in a later round,
    // so the result is not checked.
    sqlite3_wal_checkpoint_v2(c.db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Looks with a reader first, so the lookup of a known player needs no write. The write looks
// again, because an insert for a player created in between would break the UNIQUE rule on
// custom_id. The result is empty only when the player is unknown and `create` is false.
std::optional<Account> SqliteStore::FindOrCreatePlayer(const std::string& customId, bool create, std::int64_t now) {
    const char* find = "SELECT id, banned FROM players WHERE custom_id = ?";
    {
        auto r = Reader();
        auto q = r.Prepare(find);
        if (q.Bind(customId).Step()) return Account{q.Int(0), false, q.Int(1) != 0};
    }
    if (!create) return std::nullopt;
    Account account;
    Write([&](Use& w) {
        auto found = w.Prepare(find);  // created meanwhile by another login
        if (found.Bind(customId).Step()) {
            account = Account{found.Int(0), false, found.Int(1) != 0};
            return;
        }
        auto q = w.Prepare("INSERT INTO players (custom_id, created_at) VALUES (?, ?) RETURNING id");
        if (!q.Bind(customId, now).Step()) throw std::runtime_error("sqlite: no id for the new player");
        account = Account{q.Int(0), true, false};
    });
    return account;
}

void SqliteStore::SetCountry(PlayerId player, const std::string& countryCode) {
    Write([&](Use& w) {
        w.Prepare("UPDATE players SET country = ? WHERE id = ? AND country <> ?").Bind(countryCode, player, countryCode).Run();
    });
}

void SqliteStore::SaveTicket(const std::string& ticketHash, PlayerId player, std::int64_t expiresAt) {
    Write([&](Use& w) {
        // A login overwrites the player's row, so the previous ticket's hash is no longer found.
        w.Prepare("INSERT INTO tickets (player_id, hash, expires_at) VALUES (?, ?, ?) ON CONFLICT (player_id) DO UPDATE "
                  "SET hash = excluded.hash, expires_at = excluded.expires_at")
            .Bind(player, ticketHash, expiresAt)
            .Run();
    });
}

// Expired tickets and those of banned players are returned too, with the expiry and the ban for
// the caller to check.
std::optional<TicketOwner> SqliteStore::FindTicket(const std::string& ticketHash) {
    auto r = Reader();
    auto q = r.Prepare(
        "SELECT t.player_id, t.expires_at, p.banned FROM tickets t JOIN players p ON p.id = t.player_id "
        "WHERE t.hash = ?");
    if (!q.Bind(ticketHash).Step()) return std::nullopt;
    return TicketOwner{q.Int(0), q.Int(1), q.Int(2) != 0};
}

void SqliteStore::DeleteExpiredTickets(std::int64_t now) {
    Write([&](Use& w) { w.Prepare("DELETE FROM tickets WHERE expires_at <= ?").Bind(now).Run(); });
}

std::map<std::string, std::string> SqliteStore::TitleData(const std::vector<std::string>& keys) {
    auto r = Reader();
    std::map<std::string, std::string> out;
    for (const std::string& key : keys) {
        // Compiled once and reused, as `q` is reset at the end of each pass. A key with no row is
        // missing from the result.
        auto q = r.Prepare("SELECT value FROM title_data WHERE key = ?");
        if (q.Bind(key).Step()) out[key] = q.Text(0);
    }
    return out;
}

void SqliteStore::SetTitleData(const std::string& key, const std::string& value) {
    Write([&](Use& w) {
        w.Prepare("INSERT INTO title_data (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
            .Bind(key, value)
            .Run();
    });
}

std::optional<Profile> SqliteStore::GetProfile(PlayerId player) {
    auto r = Reader();
    auto q = r.Prepare("SELECT display_name, country, avatar_url FROM players WHERE id = ?");
    if (!q.Bind(player).Step()) return std::nullopt;
    return Profile{player, q.Text(0), q.Text(1), q.Text(2)};
}

// One query for a whole page of rows: the ids go in as one bound JSON array.
std::vector<Profile> SqliteStore::GetProfiles(const std::vector<PlayerId>& players) {
    // Ids 3 and 7 make "[3,7]". An empty list makes "[]" and finds nothing.
    std::string ids = "[";
    for (PlayerId id : players) ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
    ids += "]";
    auto r = Reader();
    auto q = r.Prepare(
        "SELECT id, display_name, country, avatar_url FROM players WHERE id IN (SELECT value FROM json_each(?))");
    q.Bind(ids);
    // Rows come in no promised order and unknown ids are left out, so callers have to match them
    // by id.
    std::vector<Profile> out;
    while (q.Step()) out.push_back({q.Int(0), q.Text(1), q.Text(2), q.Text(3)});
    return out;
}

void SqliteStore::SetDisplayName(PlayerId player, const std::string& name) {
    Write([&](Use& w) { w.Prepare("UPDATE players SET display_name = ? WHERE id = ?").Bind(name, player).Run(); });
}

std::map<std::string, std::string> SqliteStore::PublisherData(PlayerId player) {
    auto r = Reader();
    std::map<std::string, std::string> out;
    auto q = r.Prepare("SELECT key, value FROM publisher_data WHERE player_id = ?");
    q.Bind(player);
    while (q.Step()) out[q.Text(0)] = q.Text(1);
    return out;
}

bool SqliteStore::SetPublisherData(PlayerId player, const std::string& key, const std::string& value,
                                   std::size_t maxKeys) {
    bool stored = false;
    Write([&](Use& w) {
        {
            // Leaves out the key being set, so an existing key can be replaced at the limit: with
            // maxKeys 10, ten other keys refuse the write and nine allow it. Counting and
            // inserting in one write keeps another request from slipping in between.
            auto q = w.Prepare("SELECT count(*) FROM publisher_data WHERE player_id = ? AND key <> ?");
            q.Bind(player, key).Step();
            if (static_cast<std::size_t>(q.Int(0)) >= maxKeys) return;
        }
        w.Prepare(
             "INSERT INTO publisher_data (player_id, key, value) VALUES (?, ?, ?) "
             "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value")
            .Bind(player, key, value)
            .Run();
        stored = true;
    });
    return stored;
}

std::int64_t SqliteStore::AddEvent(PlayerId player, const std::string& name, std::int64_t at) {
    std::int64_t id = 0;
    Write([&](Use& w) {
        auto q = w.Prepare("INSERT INTO events (player_id, name, at) VALUES (?, ?, ?) RETURNING id");
        q.Bind(player, name, at).Step();
        id = q.Int(0);
    });
    return id;
}

std::int64_t SqliteStore::SetStatistic(PlayerId player, const std::string& name, std::int64_t value,
                                       StatisticRule rule) {
    std::int64_t kept = 0;
    Write([&](Use& w) {
        // RETURNING gives the value now in the row. With 120 stored and 90 sent, KeepMax keeps and
        // returns 120, while the other branch stores and returns 90.
        auto q = rule == StatisticRule::KeepMax
                     ? w.Prepare("INSERT INTO statistics (name, player_id, value) VALUES (?, ?, ?) ON CONFLICT (name, "
                                 "player_id) DO UPDATE SET value = max(value, excluded.value) RETURNING value")
                     : w.Prepare("INSERT INTO statistics (name, player_id, value) VALUES (?, ?, ?) ON CONFLICT (name, "
                                 "player_id) DO UPDATE SET value = excluded.value RETURNING value");
        q.Bind(name, player, value).Step();
        kept = q.Int(0);
    });
    return kept;
}

std::optional<std::int64_t> SqliteStore::GetStatistic(PlayerId player, const std::string& name) {
    auto r = Reader();
    auto q = r.Prepare("SELECT value FROM statistics WHERE name = ? AND player_id = ?");
    if (!q.Bind(name, player).Step()) return std::nullopt;
    return q.Int(0);
}

// The reader stays taken, with its view of the data fixed, until the last row, so a slow `visit`
// holds it for that long.
void SqliteStore::ForEachStatistic(const std::function<void(const std::string&, PlayerId, std::int64_t)>& visit) {
    auto r = Reader();
    auto q = r.Prepare("SELECT name, player_id, value FROM statistics");
    while (q.Step()) visit(q.Text(0), q.Int(1), q.Int(2));
}

std::vector<PlayerRow> SqliteStore::Players(PlayerId after, int limit) {
    auto r = Reader();
    std::vector<PlayerRow> out;
    // Pages by id and not by offset: with ids 1, 2, 5 and limit 2, `after` 0 gives 1 and 2, and
    // `after` 2 gives 5.
    auto q = r.Prepare(
        "SELECT id, custom_id, display_name, country, banned, created_at FROM players WHERE id > ? ORDER BY id LIMIT ?");
    q.Bind(after, limit);
    while (q.Step()) out.push_back({q.Int(0), q.Text(1), q.Text(2), q.Text(3), q.Int(4) != 0, q.Int(5)});
    return out;
}

bool SqliteStore::Ban(PlayerId player) {
    bool found = false;
    Write([&](Use& w) {
        w.Prepare("UPDATE players SET banned = 1 WHERE id = ?").Bind(player).Run();
        // Read before the DELETE, which would replace the count. It counts matched rows, so
        // banning a banned player again also gives true.
        found = sqlite3_changes(w.db()) > 0;
        w.Prepare("DELETE FROM tickets WHERE player_id = ?").Bind(player).Run();
    });
    return found;
}

StoreCounts SqliteStore::Counts() {
    auto r = Reader();
    // Each count is a read of its own, so a write that lands between two of them shows only in the
    // later one.
    auto count = [&](const char* sql) {
        auto q = r.Prepare(sql);
        q.Step();
        return q.Int(0);
    };
    return {count("SELECT count(*) FROM players"), count("SELECT count(*) FROM tickets"),
            count("SELECT count(*) FROM statistics"), count("SELECT count(*) FROM events"),
            count("SELECT count(*) FROM publisher_data")};
}

}  // namespace sfserver
