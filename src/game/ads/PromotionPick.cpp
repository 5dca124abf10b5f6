#include "game/ads/PromotionPick.h"

#include <algorithm>

#include "platform/engine/Random.h"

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

std::size_t RandomIndex(const std::vector<PromotionGameInfo>& list, std::size_t walk) {
    const int total = TotalWeight(list, walk);
    if (total <= 0) return 0;
    return IndexForDraw(list, sf::Random::Range(1, total + 1), walk);
}

}  // namespace promotion_pick
