#pragma once
// The ranked boards, one per statistic name. Order: higher value first; equal values in
// ascending player id (older accounts first), the same rule in memory and in Redis, so every
// instance answers the same position. Positions are 0-based.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Store.h"

namespace sfserver {

struct BoardEntry {
    PlayerId player = 0;
    std::int64_t value = 0;
    std::int64_t position = 0;
};

class Leaderboards {
public:
    virtual ~Leaderboards() = default;
    // `value` is what the store kept; `rule` lets a board drop an older upload that arrives late.
    virtual void Set(const std::string& board, PlayerId player, std::int64_t value, StatisticRule rule) = 0;
    virtual std::optional<BoardEntry> Find(const std::string& board, PlayerId player) = 0;
    virtual std::vector<BoardEntry> Range(const std::string& board, std::int64_t start, int count) = 0;
    // Loads every stored statistic (at start).
    virtual void Rebuild(Store& store) = 0;
};

StatisticRule RuleFor(const std::string& statisticName);  // "_MaxNum" names keep the maximum

struct ServerOptions;
// In Redis when the options name an address, else in memory. Throws on failure.
std::unique_ptr<Leaderboards> OpenBoards(const ServerOptions& options);

}  // namespace sfserver
