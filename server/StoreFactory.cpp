#include "PostgresStore.h"
#include "SqliteStore.h"
#include "Store.h"

namespace sfserver {

std::unique_ptr<Store> OpenStore(const std::string& location) {
    if (IsPostgresUrl(location)) return std::make_unique<PostgresStore>(location);
    return std::make_unique<SqliteStore>(location);
}

}  // namespace sfserver
