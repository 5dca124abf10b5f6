#pragma once
// The boards in Redis sorted sets, shared by every server instance behind one address. A board
// is the set "sevenfront:board:<name>"; a member is the player's 16-digit id, its score minus
// the value, so Redis's own order (score ascending, then member ascending) is ours: higher
// values first, equal values by player id.
#include <hiredis/hiredis.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Leaderboards.h"

namespace sfserver {

class RedisLeaderboards : public Leaderboards {
public:
    // `url` is "redis://host:port"; a password, if any, comes from SF_REDIS_PASSWORD.
    explicit RedisLeaderboards(const std::string& url, int connections = 24);
    ~RedisLeaderboards() override;

    void Set(const std::string& board, PlayerId player, std::int64_t value, StatisticRule rule) override;
    std::optional<BoardEntry> Find(const std::string& board, PlayerId player) override;
    std::vector<BoardEntry> Range(const std::string& board, std::int64_t start, int count) override;
    // Loads the store into Redis once: the first instance to start on an empty Redis does it.
    void Rebuild(Store& store) override;

private:
    class Lease;
    redisContext* Take();
    void Give(redisContext* c);

    std::mutex mutex_;
    std::condition_variable idleWake_;
    std::vector<redisContext*> all_, idle_;
    const char* password_ = nullptr;
};

}  // namespace sfserver
