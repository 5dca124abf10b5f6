/*
 * Keeps each board behind two locks: Get holds the map's lock just long enough to find or add the
 * board, then the caller locks that board alone. Work on one board therefore does not hold up
 * another.
 */
#include "LocalLeaderboards.h"

namespace sfserver {

// The pointer stays good after the map lock is gone, because boards are held by unique_ptr and no
// method here erases one. Reads pass create as false, so asking for an unknown board does not add
// it.
LocalLeaderboards::Board* LocalLeaderboards::Get(const std::string& board, bool create) {
    std::lock_guard lock(boardsMutex_);
    auto it = boards_.find(board);
    if (it != boards_.end()) return it->second.get();
    if (!create) return nullptr;
    return boards_.emplace(board, std::make_unique<Board>()).first->second.get();
}

void LocalLeaderboards::Set(const std::string& board, PlayerId player, std::int64_t value, StatisticRule rule) {
    Board* b = Get(board, true);
    std::unique_lock lock(b->mutex);
    b->index.Set(player, value, rule);
}

std::optional<BoardEntry> LocalLeaderboards::Find(const std::string& board, PlayerId player) {
    Board* b = Get(board, false);
    if (!b) return std::nullopt;
    std::shared_lock lock(b->mutex);
    return b->index.Find(player);
}

std::vector<BoardEntry> LocalLeaderboards::Range(const std::string& board, std::int64_t start, int count) {
    Board* b = Get(board, false);
    if (!b) return {};
    std::shared_lock lock(b->mutex);
    return b->index.Range(start, count);
}

void LocalLeaderboards::Rebuild(Store& store) {
    store.ForEachStatistic([&](const std::string& name, PlayerId player, std::int64_t value) {
        // The store holds one settled value per player and name, so it is taken as it stands.
        Set(name, player, value, StatisticRule::KeepLast);
    });
}

}  // namespace sfserver
