#pragma once
// One promoted game as the panels show it: its icon, name and store identifier, where the icon
// came from and its file name as the list wrote it. The common list and the highly-recommended
// list hold the same record; the weight is the list position for the first and the list's
// "DisplayWeight" for the second.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

struct PromotionGameInfo {
    std::shared_ptr<sf::Texture> gameIconTexture;
    std::string gameName;
    std::string gamePackageId;
    std::string iconTexturefrom;  // "Packaged", "Cache" or "Download"
    std::string textureName;
    std::int32_t showWeight = 0;
};

using CommonPromotionGameInfo = PromotionGameInfo;
using HighlyPromotionGameInfo = PromotionGameInfo;
