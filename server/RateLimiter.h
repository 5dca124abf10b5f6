#pragma once
// Token buckets by key (an address, a player): `perSecond` tokens a second up to `burst`.
// The table is bounded: when it is full, buckets that have refilled completely are dropped
// (they hold no information), and if none has, the oldest half goes.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sfserver {

class RateLimiter {
public:
    RateLimiter(double perSecond, double burst, std::size_t maxKeys = 100000);
    // Takes one token for `key`; false when its bucket is empty.
    bool Allow(const std::string& key);
    bool Allow(const std::string& key, std::chrono::steady_clock::time_point now);

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    void Prune(std::chrono::steady_clock::time_point now);

    double perSecond_, burst_;
    std::size_t maxKeys_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace sfserver
