/*
 * Tells PostgreSQL URLs from file paths by a case-sensitive prefix match.
 */
#include "Store.h"

namespace sfserver {

bool IsPostgresUrl(const std::string& location) {
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

}  // namespace sfserver
