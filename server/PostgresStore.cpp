/*
 * Implements the store with SQL on a fixed pool of connections. Calls that reach the database take
 * a Lease from Acquire, run their statements on it and read the rows; the Lease's destructor hands
 * the connection to Release, also when an exception is thrown. The constructor fills the pool and
 * then brings the schema up to date, so no call runs before the tables are ready. The mutex guards
 * only the idle list, never a running query.
 */
#include "PostgresStore.h"

#include <stdexcept>

#include "PostgresConnection.h"
#include "Schema.h"

namespace sfserver {
namespace {
constexpr std::int64_t kMigrationLock = 7007001;  // advisory lock id held while schema steps run
using Params = std::vector<std::string>;

std::string S(std::int64_t v) { return std::to_string(v); }

// The password stays out of the address (it would show in process lists and logs).
void RefusePasswordIn(const std::string& url) {
    const auto scheme = url.find("://");
    const auto at = url.find('@');
    // With no slash after the host this is npos, and the check on the user part still applies.
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const bool userInfoPassword = scheme != std::string::npos && at != std::string::npos && at < slash &&
                                  url.substr(scheme + 3, at - scheme - 3).find(':') != std::string::npos;
    // The second test catches the keyword form and a password given as a query parameter.
    if (userInfoPassword || url.find("password=") != std::string::npos)
        throw std::runtime_error("the database address must not hold a password; set SF_DB_PASSWORD instead");
}
}  // namespace

// A connection taken from the pool for one store call, given back (with any open transaction
// rolled back) when the call ends.
class PostgresStore::Lease {
public:
    // In a call such as Acquire()->Run(...) the Lease lasts until the end of the full expression.
    // The rows may be read afterwards, since a PgResult owns them apart from the connection.
    Lease(PostgresStore& store, Connection* c) : store_(store), c_(c) {}
    ~Lease() { store_.Release(c_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* operator->() { return c_; }

private:
    PostgresStore& store_;
    Connection* c_;
};

// At least one connection is needed, because Migrate waits for an idle one. A failed connection or
// schema step throws out of the constructor.
PostgresStore::PostgresStore(const std::string& url, int connections) {
    RefusePasswordIn(url);
    for (int i = 0; i < connections; ++i) {
        all_.push_back(std::make_unique<Connection>(url));
        idle_.push_back(all_.back().get());
    }
    Migrate();
}

PostgresStore::~PostgresStore() = default;

// Blocks without a time limit while all connections are lent out. A thread that already holds a
// Lease should not wait here for another: if every holder did so, none would be given back.
PostgresStore::Lease PostgresStore::Acquire() {
    std::unique_lock lock(mutex_);
    idleWake_.wait(lock, [this] { return !idle_.empty(); });
    Connection* c = idle_.back();
    idle_.pop_back();
    return Lease(*this, c);
}

void PostgresStore::Release(Connection* c) {
    // Covers calls that return or throw between BEGIN and COMMIT; without it the next borrower
    // would continue inside their transaction. It runs before the connection becomes visible to
    // others in the idle list.
    if (PQtransactionStatus(c->Raw()) != PQTRANS_IDLE) PQclear(PQexec(c->Raw(), "ROLLBACK"));
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(c);
    }
    idleWake_.notify_one();
}

void PostgresStore::Migrate() {
    auto c = Acquire();
    // This lock belongs to the session, not to a transaction, so it lasts across the COMMITs below
    // and must be released on this same connection.
    c->Exec("SELECT pg_advisory_lock(" + S(kMigrationLock) + ")");
    try {
        c->Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        // Read only after the lock is held, so an instance that waited sees the steps another one
        // has just committed. An empty table counts as version 0.
        schemaVersion_ = static_cast<int>(c->Run("SELECT coalesce(max(version), 0) FROM schema_version").Int(0, 0));
        // The last entry is taken as the newest, so the migrations must be listed in ascending
        // order.
        const int newest = Migrations().back().version;
        if (schemaVersion_ > newest)
            throw std::runtime_error("the store has schema version " + S(schemaVersion_) + ", newer than this server's " +
                                     S(newest));
        for (const Migration& m : Migrations()) {
            if (m.version <= schemaVersion_) continue;
            // The step and its version row commit together, so a failure leaves the store at the
            // last complete version. With versions 1 to 4 listed and 2 stored, steps 3 and 4 run
            // in turn.
            c->Exec("BEGIN");
            for (const std::string& s : m.statements) c->Exec(ForDialect(s, "BIGSERIAL PRIMARY KEY"));
            c->Run("INSERT INTO schema_version (version) VALUES ($1)", {S(m.version)});
            c->Exec("COMMIT");
            schemaVersion_ = m.version;
        }
    } catch (...) {
        // PostgreSQL refuses further statements in a failed transaction, so the rollback has to
        // come before the unlock.
        PQclear(PQexec(c->Raw(), "ROLLBACK"));
        c->Exec("SELECT pg_advisory_unlock(" + S(kMigrationLock) + ")");
        throw;
    }
    c->Exec("SELECT pg_advisory_unlock(" + S(kMigrationLock) + ")");
}

int PostgresStore::SchemaVersion() { return schemaVersion_; }

// The second field of the Account is true only when this call inserted the row.
std::optional<Account> PostgresStore::FindOrCreatePlayer(const std::string& customId, bool create, std::int64_t now) {
    auto c = Acquire();
    const char* find = "SELECT id, banned FROM players WHERE custom_id = $1";
    if (auto r = c->Run(find, {customId}); r.Rows() == 1) return Account{r.Int(0, 0), false, r.Int(0, 1) != 0};
    if (!create) return std::nullopt;
    // On a conflict DO NOTHING returns no row instead of an error, which leads to the second
    // look-up below.
    auto made = c->Run(
        "INSERT INTO players (custom_id, created_at) VALUES ($1, $2) ON CONFLICT (custom_id) DO NOTHING RETURNING id",
        {customId, S(now)});
    if (made.Rows() == 1) return Account{made.Int(0, 0), true, false};
    auto r = c->Run(find, {customId});  // another instance created it meanwhile
    if (r.Rows() != 1) throw std::runtime_error("postgresql: the new player vanished");
    return Account{r.Int(0, 0), false, r.Int(0, 1) != 0};
}

void PostgresStore::SetCountry(PlayerId player, const std::string& countryCode) {
    // The last condition avoids rewriting the row when the country is unchanged.
    Acquire()->Run("UPDATE players SET country = $1 WHERE id = $2 AND country <> $1", {countryCode, S(player)});
}

void PostgresStore::SaveTicket(const std::string& ticketHash, PlayerId player, std::int64_t expiresAt) {
    // The conflict is on the player, so each has one ticket row and a new ticket replaces the
    // previous hash.
    Acquire()->Run(
        "INSERT INTO tickets (player_id, hash, expires_at) VALUES ($1, $2, $3) ON CONFLICT (player_id) DO UPDATE "
        "SET hash = excluded.hash, expires_at = excluded.expires_at",
        {S(player), ticketHash, S(expiresAt)});
}

std::optional<TicketOwner> PostgresStore::FindTicket(const std::string& ticketHash) {
    // Expiry is returned, not tested, so an expired ticket is still found until it is deleted.
    auto r = Acquire()->Run(
        "SELECT t.player_id, t.expires_at, p.banned FROM tickets t JOIN players p ON p.id = t.player_id "
        "WHERE t.hash = $1",
        {ticketHash});
    if (r.Rows() != 1) return std::nullopt;
    return TicketOwner{r.Int(0, 0), r.Int(0, 1), r.Int(0, 2) != 0};
}

void PostgresStore::DeleteExpiredTickets(std::int64_t now) {
    Acquire()->Run("DELETE FROM tickets WHERE expires_at <= $1", {S(now)});
}

std::map<std::string, std::string> PostgresStore::TitleData(const std::vector<std::string>& keys) {
    auto c = Acquire();
    std::map<std::string, std::string> out;
    // Keys without a row are left out of the map.
    for (const std::string& key : keys)
        if (auto r = c->Run("SELECT value FROM title_data WHERE key = $1", {key}); r.Rows() == 1) out[key] = r.Text(0, 0);
    return out;
}

void PostgresStore::SetTitleData(const std::string& key, const std::string& value) {
    Acquire()->Run("INSERT INTO title_data (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = $2",
                   {key, value});
}

std::optional<Profile> PostgresStore::GetProfile(PlayerId player) {
    auto r = Acquire()->Run("SELECT display_name, country, avatar_url FROM players WHERE id = $1", {S(player)});
    if (r.Rows() != 1) return std::nullopt;
    return Profile{player, r.Text(0, 0), r.Text(0, 1), r.Text(0, 2)};
}

std::vector<Profile> PostgresStore::GetProfiles(const std::vector<PlayerId>& players) {
    std::vector<Profile> out;
    if (players.empty()) return out;
    // Builds a PostgreSQL array literal: ids 3 and 7 give {3,7}. The size is 1 after the brace
    // alone, so no comma precedes the first id. Unknown ids yield no row and the order of the rows
    // is not fixed.
    std::string list = "{";
    for (PlayerId id : players) list += (list.size() > 1 ? "," : "") + S(id);
    list += "}";
    auto r = Acquire()->Run("SELECT id, display_name, country, avatar_url FROM players WHERE id = ANY($1::bigint[])",
                            {list});
    for (int i = 0; i < r.Rows(); ++i) out.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3)});
    return out;
}

void PostgresStore::SetDisplayName(PlayerId player, const std::string& name) {
    Acquire()->Run("UPDATE players SET display_name = $1 WHERE id = $2", {name, S(player)});
}

std::map<std::string, std::string> PostgresStore::PublisherData(PlayerId player) {
    auto r = Acquire()->Run("SELECT key, value FROM publisher_data WHERE player_id = $1", {S(player)});
    std::map<std::string, std::string> out;
    for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = r.Text(i, 1);
    return out;
}

bool PostgresStore::SetPublisherData(PlayerId player, const std::string& key, const std::string& value,
                                     std::size_t maxKeys) {
    auto c = Acquire();
    c->Exec("BEGIN");
    // Counts only the other keys, so a player at the limit can still overwrite. With maxKeys 32, a
    // player holding 32 keys including this one has 31 others and passes; a 33rd key sees 32 and
    // is refused.
    const auto others = c->Run("SELECT count(*) FROM publisher_data WHERE player_id = $1 AND key <> $2", {S(player), key});
    // The open transaction is rolled back when the Lease ends.
    if (static_cast<std::size_t>(others.Int(0, 0)) >= maxKeys) return false;
    c->Run(
        "INSERT INTO publisher_data (player_id, key, value) VALUES ($1, $2, $3) "
        "ON CONFLICT (player_id, key) DO UPDATE SET value = $3",
        {S(player), key, value});
    c->Exec("COMMIT");
    return true;
}

std::int64_t PostgresStore::AddEvent(PlayerId player, const std::string& name, std::int64_t at) {
    return Acquire()
        ->Run("INSERT INTO events (player_id, name, at) VALUES ($1, $2, $3) RETURNING id", {S(player), name, S(at)})
        .Int(0, 0);
}

std::int64_t PostgresStore::SetStatistic(PlayerId player, const std::string& name, std::int64_t value,
                                         StatisticRule rule) {
    // The comparison happens inside the statement, so simultaneous uploads cannot replace a higher
    // value with a lower one. With 500 stored and 300 uploaded, KeepMax returns 500 and KeepLast
    // returns 300.
    const char* sql = rule == StatisticRule::KeepMax
                          ? "INSERT INTO statistics (name, player_id, value) VALUES ($1, $2, $3) ON CONFLICT (name, "
                            "player_id) DO UPDATE SET value = GREATEST(statistics.value, $3) RETURNING value"
                          : "INSERT INTO statistics (name, player_id, value) VALUES ($1, $2, $3) ON CONFLICT (name, "
                            "player_id) DO UPDATE SET value = $3 RETURNING value";
    return Acquire()->Run(sql, {name, S(player), S(value)}).Int(0, 0);
}

std::optional<std::int64_t> PostgresStore::GetStatistic(PlayerId player, const std::string& name) {
    auto r = Acquire()->Run("SELECT value FROM statistics WHERE name = $1 AND player_id = $2", {name, S(player)});
    if (r.Rows() != 1) return std::nullopt;
    return r.Int(0, 0);
}

// Streams the rows one at a time: a board of millions never sits in memory twice.
void PostgresStore::ForEachStatistic(const std::function<void(const std::string&, PlayerId, std::int64_t)>& visit) {
    auto c = Acquire();
    PGconn* conn = c->Raw();
    // Single-row mode must be chosen right after sending, before the first result is fetched.
    if (!PQsendQuery(conn, "SELECT name, player_id, value FROM statistics") || !PQsetSingleRowMode(conn))
        throw std::runtime_error(std::string("postgresql: ") + PQerrorMessage(conn));
    std::string failure;
    // The loop runs until null even after an error, because libpq accepts no new command before
    // all results are fetched.
    while (PGresult* row = PQgetResult(conn)) {
        PgResult r(row);
        const auto status = PQresultStatus(row);
        // The stream ends with an empty PGRES_TUPLES_OK result, which carries no row to visit.
        if (status == PGRES_SINGLE_TUPLE) visit(r.Text(0, 0), r.Int(0, 1), r.Int(0, 2));
        else if (status != PGRES_TUPLES_OK) failure = PQresultErrorMessage(row);
    }
    if (!failure.empty()) throw std::runtime_error("postgresql: " + failure);
}

std::vector<PlayerRow> PostgresStore::Players(PlayerId after, int limit) {
    // Paging goes by id: pass the last id of one page to get the next. With ids 1, 2 and 5 and a
    // limit of 2, after 0 gives 1 and 2, and after 2 gives 5.
    auto r = Acquire()->Run(
        "SELECT id, custom_id, display_name, country, banned, created_at FROM players WHERE id > $1 ORDER BY id LIMIT $2",
        {S(after), S(limit)});
    std::vector<PlayerRow> out;
    for (int i = 0; i < r.Rows(); ++i)
        out.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Int(i, 4) != 0, r.Int(i, 5)});
    return out;
}

bool PostgresStore::Ban(PlayerId player) {
    auto c = Acquire();
    // The flag and the ticket removal take effect together.
    c->Exec("BEGIN");
    // A player who is already banned still matches, so false means the id does not exist.
    const bool found = c->Run("UPDATE players SET banned = 1 WHERE id = $1", {S(player)}).Affected() > 0;
    c->Run("DELETE FROM tickets WHERE player_id = $1", {S(player)});
    c->Exec("COMMIT");
    return found;
}

StoreCounts PostgresStore::Counts() {
    // One statement, so all five counts come from the same snapshot.
    auto r = Acquire()->Run(
        "SELECT (SELECT count(*) FROM players), (SELECT count(*) FROM tickets), (SELECT count(*) FROM statistics), "
        "(SELECT count(*) FROM events), (SELECT count(*) FROM publisher_data)");
    return {r.Int(0, 0), r.Int(0, 1), r.Int(0, 2), r.Int(0, 3), r.Int(0, 4)};
}

}  // namespace sfserver
