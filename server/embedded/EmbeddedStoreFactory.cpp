// The game's built-in server keeps its store in a SQLite file of the data folder and its boards in
// memory. Linking the PostgreSQL and Redis clients (and the two dozen libraries they load) into
// the game would cost it about 3 MB of resident memory for stores it never opens.
#include <stdexcept>

#include "Leaderboards.h"
#include "LocalLeaderboards.h"
#include "ServerOptions.h"
#include "SqliteStore.h"
#include "Store.h"

namespace sfserver {

std::unique_ptr<Store> OpenStore(const std::string& location) {
    if (IsPostgresUrl(location))
        throw std::runtime_error("the built-in server keeps its store in a SQLite file, not at " + location);
    return std::make_unique<SqliteStore>(location);
}

std::unique_ptr<Leaderboards> OpenBoards(const ServerOptions& options) {
    if (!options.redis.empty())
        throw std::runtime_error("the built-in server keeps its boards in memory, not at " + options.redis);
    return std::make_unique<LocalLeaderboards>();
}

}  // namespace sfserver
