/*
 * Keeps a player's value in a hash map and the ranking in a tree whose keys hold the negated
 * value. Set must change both together, since Find and Set rebuild the tree key from the map's
 * value.
 */
#include "RankIndex.h"

namespace sfserver {

StatisticRule RuleFor(const std::string& statisticName) {
    static const std::string kMaxSuffix = "_MaxNum";
    const bool keepsMax = statisticName.size() >= kMaxSuffix.size() &&
                          statisticName.compare(statisticName.size() - kMaxSuffix.size(), kMaxSuffix.size(),
                                                kMaxSuffix) == 0;
    return keepsMax ? StatisticRule::KeepMax : StatisticRule::KeepLast;
}

bool RankIndex::Set(PlayerId player, std::int64_t value, StatisticRule rule) {
    auto it = values_.find(player);
    if (it != values_.end()) {
        // An equal value reports true but leaves the tree as it is.
        if (rule == StatisticRule::KeepMax && it->second >= value) return it->second == value;
        // The old key must go before the value is overwritten, or the player would be ranked
        // twice.
        tree_.erase(Key{-it->second, player});
        it->second = value;
    } else {
        values_.emplace(player, value);
    }
    tree_.insert(Key{-value, player});
    return true;
}

std::optional<BoardEntry> RankIndex::Find(PlayerId player) const {
    auto it = values_.find(player);
    if (it == values_.end()) return std::nullopt;
    // Counts the smaller keys. With player 3 at 90 and players 1 and 2 at 50, player 2 gets
    // position 2.
    const auto position = static_cast<std::int64_t>(tree_.order_of_key(Key{-it->second, player}));
    return BoardEntry{player, it->second, position};
}

std::vector<BoardEntry> RankIndex::Range(std::int64_t start, int count) const {
    std::vector<BoardEntry> rows;
    if (start < 0 || count <= 0 || static_cast<std::size_t>(start) >= tree_.size()) return rows;
    auto it = tree_.find_by_order(static_cast<std::size_t>(start));
    for (std::int64_t position = start; it != tree_.end() && static_cast<int>(rows.size()) < count; ++it, ++position)
        rows.push_back({it->second, -it->first, position});
    return rows;
}

}  // namespace sfserver
