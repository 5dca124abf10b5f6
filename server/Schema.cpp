/*
 * Holds the ordered SQL steps that build the store's tables, and fills in the one piece of syntax
 * that differs between databases. A store passes each statement through ForDialect before running
 * it.
 */
#include "Schema.h"

namespace sfserver {

// Steps stay in ascending order of version, since the store takes the last one as the newest. A
// store skips the steps it has recorded, so an edit to an old step does not reach it; a change
// needs a new step.
const std::vector<Migration>& Migrations() {
    static const std::vector<Migration> steps = {
        {1,
         {
             "CREATE TABLE players (id {AUTO_ID}, custom_id TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL "
             "DEFAULT '', country TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', banned INTEGER "
             "NOT NULL DEFAULT 0, created_at BIGINT NOT NULL)",
             "CREATE TABLE tickets (hash TEXT PRIMARY KEY, player_id BIGINT NOT NULL, expires_at BIGINT NOT NULL)",
             "CREATE INDEX tickets_by_player ON tickets (player_id)",
             "CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE publisher_data (player_id BIGINT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
             "PRIMARY KEY (player_id, key))",
             "CREATE TABLE events (id {AUTO_ID}, player_id BIGINT NOT NULL, name TEXT NOT NULL, at BIGINT NOT NULL)",
             "CREATE TABLE statistics (name TEXT NOT NULL, player_id BIGINT NOT NULL, value BIGINT NOT NULL, "
             "PRIMARY KEY (name, player_id))",
         }},
        {2, {"CREATE INDEX tickets_by_expiry ON tickets (expires_at)"}},
        // One ticket per player, replaced in a single statement at each login. Tickets are only
        // sessions: dropping them asks every player to log in again, which the game does anyway.
        {3,
         {
             "DROP TABLE tickets",
             "CREATE TABLE tickets (player_id BIGINT PRIMARY KEY, hash TEXT NOT NULL UNIQUE, expires_at BIGINT NOT NULL)",
             "CREATE INDEX tickets_by_expiry ON tickets (expires_at)",
         }},
    };
    return steps;
}

// With "INTEGER PRIMARY KEY", "id {AUTO_ID}, name" becomes "id INTEGER PRIMARY KEY, name". The
// search restarts from the beginning after each replacement, so `autoIdColumn` must not contain
// the marker or the loop would not end.
std::string ForDialect(const std::string& statement, const std::string& autoIdColumn) {
    std::string out = statement;
    const std::string marker = "{AUTO_ID}";
    for (auto at = out.find(marker); at != std::string::npos; at = out.find(marker))
        out.replace(at, marker.size(), autoIdColumn);
    return out;
}

}  // namespace sfserver
