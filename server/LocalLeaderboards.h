#pragma once
// The boards of a single server instance: one RankIndex per statistic, rebuilt from the store
// at start. Readers share a board; a write takes it alone.
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "Leaderboards.h"
#include "RankIndex.h"

namespace sfserver {

class LocalLeaderboards : public Leaderboards {
public:
    void Set(const std::string& board, PlayerId player, std::int64_t value, StatisticRule rule) override;
    std::optional<BoardEntry> Find(const std::string& board, PlayerId player) override;
    std::vector<BoardEntry> Range(const std::string& board, std::int64_t start, int count) override;
    void Rebuild(Store& store) override;

private:
    struct Board {
        std::shared_mutex mutex;
        RankIndex index;
    };
    Board* Get(const std::string& board, bool create);

    std::mutex boardsMutex_;
    std::unordered_map<std::string, std::unique_ptr<Board>> boards_;
};

}  // namespace sfserver
