/*
 * Opens a libpq connection and turns failed statements into exceptions. Run reconnects if the
 * connection is known to be lost, prepares a statement the first time it sees it and then executes
 * it by name, while Exec sends plain text. Both pass results through Checked, so callers only
 * receive successful ones.
 */
#include "PostgresConnection.h"

#include <cstdlib>
#include <stdexcept>

namespace sfserver {
namespace {
constexpr const char* kPasswordVariable = "SF_DB_PASSWORD";

[[noreturn]] void Fail(PGconn* conn, const std::string& what) {
    throw std::runtime_error("postgresql " + what + ": " + (conn ? PQerrorMessage(conn) : "no connection"));
}

// The result when the statement succeeded; otherwise frees it and throws the server's message.
PGresult* Checked(PGresult* result) {
    // A null result reads as a fatal error here, which is why the message below has its own case
    // for it.
    const auto status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    const std::string why = result ? PQresultErrorMessage(result) : "out of memory";
    PQclear(result);
    throw std::runtime_error("postgresql: " + why);
}
}  // namespace

PostgresStore::Connection::Connection(const std::string& url) {
    const char* password = std::getenv(kPasswordVariable);
    // The address goes in as dbname and the final 1 makes libpq expand it as a connection string.
    // The first null key ends the list, so without a password only the address is used.
    const char* keys[] = {"dbname", password ? "password" : nullptr, nullptr};
    const char* values[] = {url.c_str(), password, nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        const std::string why = PQerrorMessage(conn_);
        PQfinish(conn_);
        throw std::runtime_error("cannot connect to PostgreSQL: " + why);
    }
    // Notices ("relation already exists, skipping") are not failures; they stay out of the log.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

PostgresStore::Connection::~Connection() { PQfinish(conn_); }

void PostgresStore::Connection::Exec(const std::string& sql) {
    PQclear(Checked(PQexec(conn_, sql.c_str())));
}

PgResult PostgresStore::Connection::Run(const char* sql, const std::vector<std::string>& params) {
    if (PQstatus(conn_) != CONNECTION_OK) {
        PQreset(conn_);
        // Prepared statements end with the old session; keeping their names would make the next
        // execution fail.
        prepared_.clear();
        if (PQstatus(conn_) != CONNECTION_OK) Fail(conn_, "reconnect");
    }
    // The lookup compares the pointer, not the text, so sql must be a string literal or another
    // string that stays unchanged at its address.
    auto it = prepared_.find(sql);
    if (it == prepared_.end()) {
        // Names count up from the map's size: s0, s1 and so on.
        const std::string name = "s" + std::to_string(prepared_.size());
        PQclear(Checked(PQprepare(conn_, name.c_str(), sql, static_cast<int>(params.size()), nullptr)));
        it = prepared_.emplace(sql, name).first;
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params) values.push_back(p.c_str());
    return PgResult(Checked(PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(values.size()), values.data(),
                                           nullptr, nullptr, 0)));
}

}  // namespace sfserver
