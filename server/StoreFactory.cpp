// Where the service keeps its data: the store a location names and the boards the options name.
// The game's built-in server links embedded/EmbeddedStoreFactory.cpp instead, without the
// PostgreSQL and Redis clients.
#include "Leaderboards.h"
#include "LocalLeaderboards.h"
#include "PostgresStore.h"
#include "RedisLeaderboards.h"
#include "ServerOptions.h"
#include "SqliteStore.h"
#include "Store.h"

namespace sfserver {

std::unique_ptr<Store> OpenStore(const std::string& location) {
    if (IsPostgresUrl(location)) return std::make_unique<PostgresStore>(location);
    return std::make_unique<SqliteStore>(location);
}

std::unique_ptr<Leaderboards> OpenBoards(const ServerOptions& options) {
    if (!options.redis.empty()) return std::make_unique<RedisLeaderboards>(options.redis);
    return std::make_unique<LocalLeaderboards>();
}

}  // namespace sfserver
