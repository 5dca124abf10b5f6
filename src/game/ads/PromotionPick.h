#pragma once
// The weighted choice of a promoted game: draw r from 1 to the sum of the weights and take the
// first entry whose running sum reaches r, so an entry of weight 2 comes up twice as often as
// one of weight 1. The pop-up walks at most its first eight entries; a draw beyond them, an
// empty list or a list of zero weights gives the first entry.
#include <cstddef>
#include <random>
#include <vector>

#include "game/ads/PromotionGameInfo.h"

namespace promotion_pick {

constexpr std::size_t kPopUpWalk = 8;

int TotalWeight(const std::vector<PromotionGameInfo>& list, std::size_t walk);
// The index chosen by the draw r (1 <= r <= total).
std::size_t IndexForDraw(const std::vector<PromotionGameInfo>& list, int r, std::size_t walk);
// The promotion's own random source, outside the seeded run: its draws follow downloads.
std::mt19937& Source();
// A draw from that source.
std::size_t RandomIndex(const std::vector<PromotionGameInfo>& list, std::size_t walk);

}  // namespace promotion_pick
