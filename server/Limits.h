#pragma once
// The sizes a request may reach. Anything beyond is refused, not cut.
#include <cstddef>
#include <cstdint>

namespace sfserver::limits {

constexpr std::size_t kBodyBytes = 64 * 1024;
constexpr std::size_t kJsonDepth = 16;
constexpr std::size_t kCustomIdChars = 100;
constexpr std::size_t kNameChars = 64;           // statistic, title-data, publisher-data and event names
constexpr std::size_t kDisplayNameChars = 25;    // code points
constexpr std::size_t kPublisherValueBytes = 16 * 1024;
constexpr std::size_t kPublisherKeysPerPlayer = 32;
constexpr std::size_t kTitleKeysPerRequest = 32;
constexpr std::size_t kStatisticsPerRequest = 10;
constexpr std::size_t kStatisticNames = 64;  // distinct boards one instance takes uploads for
constexpr int kRowsPerRequest = 100;
constexpr std::size_t kContentKeyChars = 200;
constexpr std::int64_t kMaxStatistic = 2147483647;  // the game reads statistics as 32-bit integers
constexpr std::int64_t kMaxPosition = 2147483647;

}  // namespace sfserver::limits
