#pragma once
// Values fixed when the game is built. The store addresses and the other platform's store id
// are deployment settings: these are our own placeholders until the listings exist.
#include <array>
#include <cstddef>
#include <string_view>

namespace game_config_detail {
// Joins two literals at compile time, so each link is spelled from its parts once.
template <std::size_t A, std::size_t B>
constexpr std::array<char, A + B - 1> Join(const char (&a)[A], const char (&b)[B]) {
    std::array<char, A + B - 1> out{};
    for (std::size_t i = 0; i + 1 < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A - 1 + i] = b[i];
    return out;
}
}  // namespace game_config_detail

class GameConfig {
    static constexpr char kIOSId[] = "6400000000";
    static constexpr char kIOSAppLinkPrefix[] = "https://apps.sevenfront.example/ios/app/id";
    static constexpr auto kIOSAppLink = game_config_detail::Join(kIOSAppLinkPrefix, kIOSId);

public:
    static constexpr float standard_aspect = 16.0f / 9.0f;
    static constexpr bool isDebuged = true;
    static constexpr bool isShowFps = false;
    static constexpr int targetFrameRate = 50;

    static constexpr std::string_view s_iOSId{kIOSId};
    // The game's own package identifier, and the store page of any package by its identifier.
    static constexpr const char* applicationIdentifier = "com.sevenfront.waveshooter";
    static constexpr const char* storeDetailsPrefix = "market://details?id=";
    static constexpr std::string_view MoreGameAndroidUrl{"https://apps.sevenfront.example/android/developer/sevenfront-games"};
    static constexpr std::string_view MoreGameIOSUrl{kIOSAppLink.data(), kIOSAppLink.size() - 1};
    static constexpr std::string_view RateGameAndroidUrl{MoreGameAndroidUrl};
    static constexpr std::string_view RateGameIosUrl{MoreGameIOSUrl};

    static constexpr int watchVideoRewardNum = 1000;
    static constexpr int totalMapNum = 7;
    static constexpr int eachMapLevelCount = 40;
    static constexpr int interAdsToVideoAdsPer = 3;
    static constexpr bool isShowCornerMark = false;
    // Reference screen width of the interface; the map panel adjusts it to the real screen.
    static inline float realScreenWidth = 1334.0f;
};
