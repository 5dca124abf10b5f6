#pragma once
// One prepared SQLite statement, kept for the life of its connection and reset after each
// use, so the store's hot paths never parse SQL again.
#include <sqlite3.h>

#include <string_view>

namespace sf {

class SqlStatement {
public:
    SqlStatement() = default;
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;

    // Parameters are numbered from 1. Texts are bound with their length and without a copy:
    // they must stay alive until the statement is reset.
    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& Bind(int index, int value);
    SqlStatement& Bind(int index, double value);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Clears the bindings and makes the statement ready for its next use.
    void Reset();

    int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
    long long ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
    // Valid until the next Step or Reset.
    std::string_view ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when it leaves scope, whichever way the caller leaves.
class StatementUse {
public:
    explicit StatementUse(SqlStatement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    SqlStatement* operator->() { return &statement_; }

private:
    SqlStatement& statement_;
};

}  // namespace sf
