/*
 * Limits requests per key with token buckets: tokens flow back with time up to the burst, and an
 * allowed request spends one. One mutex covers the look-up, the refill and any pruning.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <vector>

namespace sfserver {

RateLimiter::RateLimiter(double perSecond, double burst, std::size_t maxKeys)
    : perSecond_(perSecond), burst_(std::max(burst, 1.0)), maxKeys_(maxKeys) {}

bool RateLimiter::Allow(const std::string& key) { return Allow(key, std::chrono::steady_clock::now()); }

bool RateLimiter::Allow(const std::string& key, std::chrono::steady_clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        if (buckets_.size() >= maxKeys_) Prune(now);
        it = buckets_.emplace(key, Bucket{burst_, now}).first;
    }
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    // At 2 per second and a burst of 5, an empty bucket holds 3 tokens after 1.5 seconds.
    b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
    b.last = now;
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

void RateLimiter::Prune(std::chrono::steady_clock::time_point now) {
    // At a positive rate, a bucket idle this long is full again, so dropping it equals starting
    // afresh.
    const double refill = perSecond_ > 0 ? burst_ / perSecond_ : 0;
    std::erase_if(buckets_, [&](const auto& entry) {
        return std::chrono::duration<double>(now - entry.second.last).count() >= refill;
    });
    if (buckets_.size() < maxKeys_) return;
    std::vector<std::chrono::steady_clock::time_point> times;
    times.reserve(buckets_.size());
    for (const auto& [key, b] : buckets_) times.push_back(b.last);
    auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    // Drops the older half, ties included: last uses 1, 2, 3 and 4 give a cut of 3 and leave only
    // 4.
    const auto cut = *middle;
    std::erase_if(buckets_, [&](const auto& entry) { return entry.second.last <= cut; });
}

}  // namespace sfserver
