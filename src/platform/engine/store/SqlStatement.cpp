/*
 * Owns one sqlite3_stmt, which is prepared in the constructor, moved by handing the pointer over,
 * and finalized by its last owner. A use runs Bind, Step, the column reads and then Reset, in that
 * order.
 */
#include "platform/engine/store/SqlStatement.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace sf {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        std::string message = std::string("cannot prepare \"") + sql + "\": " + sqlite3_errmsg(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw std::runtime_error(message);
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

// The source is left with null, which sqlite3_finalize accepts, so both destructors can run.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, int value) {
    sqlite3_bind_int(stmt_, index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

int SqlStatement::Step() { return sqlite3_step(stmt_); }

void SqlStatement::Reset() {
    // sqlite3_reset keeps the bindings, so they are cleared separately, which also drops the
    // pointers to the caller's text.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string_view SqlStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text) return {};
    // The byte count is asked after the text, since fetching the text may convert the value; using
    // it keeps embedded zero bytes.
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace sf
