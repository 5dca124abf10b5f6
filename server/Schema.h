#pragma once
// The store's schema, one step per version. A store records the version it reached and runs the
// steps after it when it opens, each in its own transaction, so an older file is brought up to
// date and a newer one is refused rather than misread.
#include <string>
#include <vector>

namespace sfserver {

struct Migration {
    int version;
    std::vector<std::string> statements;
};

// The same steps serve SQLite and PostgreSQL: the SQL sticks to what both understand, with the
// one difference (the auto-numbered key) spelt `{AUTO_ID}`.
const std::vector<Migration>& Migrations();
std::string ForDialect(const std::string& statement, const std::string& autoIdColumn);

}  // namespace sfserver
