#include "game/ads/PromotionPick.h"

#include <algorithm>
#include <random>

namespace promotion_pick {

int TotalWeight(const std::vector<PromotionGameInfo>& list, std::size_t walk) {
    long long total = 0;
    for (std::size_t i = 0; i < std::min(walk, list.size()); ++i) total += std::max(0, list[i].showWeight);
    return static_cast<int>(std::min<long long>(total, 1LL << 30));
}

std::size_t IndexForDraw(const std::vector<PromotionGameInfo>& list, int r, std::size_t walk) {
    long long running = 0;
    for (std::size_t i = 0; i < std::min(walk, list.size()); ++i) {
        running += std::max(0, list[i].showWeight);
        if (running >= r) return i;
    }
    return 0;
}

// Not the engine's seeded source: promotion draws happen when the backend's title data or an
// icon's download arrives, at no fixed frame, and a draw from the shared source then shifted every
// later seeded draw of the run (a bot's level, an ad's turn, the trial's weapon) by a frame that
// differs per run.
std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

std::size_t RandomIndex(const std::vector<PromotionGameInfo>& list, std::size_t walk) {
    const int total = TotalWeight(list, walk);
    if (total <= 0) return 0;
    return IndexForDraw(list, std::uniform_int_distribution<int>(1, total)(Source()), walk);
}

}  // namespace promotion_pick
