#pragma once
// One leaderboard row, or the player's own standing on a board.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

struct BackendPlayerInfo {
    static constexpr const char* kUnknownCountry = "UnKnown";

    int rank = -1;  // 1-based
    int maxRankItemCount = 0;  // head shots or kills
    std::string backendId;
    std::string countryCode = "CN";
    std::string displayName = "Guest";
    std::string textureUrl;
    std::shared_ptr<sf::Texture> playerHeadSprite;  // from the profile's avatar address
    int displayHeadIndex = -1;  // "HeadSpriteIndex" of the player's publisher data
};

using BackendPlayerInfoPtr = std::shared_ptr<BackendPlayerInfo>;
