#pragma once
// One libpq connection with its prepared statements, and the rows of a result.
#include <libpq-fe.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "PostgresStore.h"

namespace sfserver {

class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result) {}
    ~PgResult() { PQclear(result_); }
    PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    int Rows() const { return PQntuples(result_); }
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(result_, row, column), static_cast<size_t>(PQgetlength(result_, row, column)));
    }
    std::int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(result_, row, column)); }
    int Affected() const { return std::atoi(PQcmdTuples(result_)); }

private:
    PGresult* result_;
};

class PostgresStore::Connection {
public:
    explicit Connection(const std::string& url);
    ~Connection();

    // Runs `sql` (prepared on first use on this connection) with text parameters.
    PgResult Run(const char* sql, const std::vector<std::string>& params = {});
    // For statements that take no parameters and need no preparing (BEGIN, COMMIT, DDL).
    void Exec(const std::string& sql);
    PGconn* Raw() { return conn_; }

private:
    PGconn* conn_ = nullptr;
    std::unordered_map<const char*, std::string> prepared_;
};

}  // namespace sfserver
