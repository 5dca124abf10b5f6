#pragma once
// One board in memory: an order-statistic tree over (value descending, player ascending), so a
// player's exact position and the row at any position are found in O(log n).
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Leaderboards.h"

namespace sfserver {

class RankIndex {
public:
    // False when the rule keeps an earlier, higher value.
    bool Set(PlayerId player, std::int64_t value, StatisticRule rule);
    std::optional<BoardEntry> Find(PlayerId player) const;
    std::vector<BoardEntry> Range(std::int64_t start, int count) const;
    std::size_t Size() const { return values_.size(); }

private:
    using Key = std::pair<std::int64_t, PlayerId>;  // (-value, player)
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree tree_;
    std::unordered_map<PlayerId, std::int64_t> values_;
};

}  // namespace sfserver
