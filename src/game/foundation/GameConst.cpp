#include "game/foundation/GameConst.h"

#include <string_view>
#include <unordered_map>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConfig.h"

namespace {
// Maps 1 and 4 trade scenes: map 1 is played in "rk4" and map 4 in "rk1".
constexpr const char* kFallbackScene = "rk4";
const std::unordered_map<std::string_view, const char*> kSceneOfMap = {
    {"ChooseMapBtn1", "rk4"}, {"ChooseMapBtn2", "rk2"}, {"ChooseMapBtn3", "rk3"}, {"ChooseMapBtn4", "rk1"},
    {"ChooseMapBtn5", "rk5"}, {"ChooseMapBtn6", "rk6"}, {"ChooseMapBtn7", "rk7"},
};
// Maps up to this index are open from the first start.
constexpr int kLastFreeMap = 4;
// The unlock-offer flag value that opens a map regardless of progress.
constexpr int kBoughtOpen = 1;
}  // namespace

GameConst& GameConst::GetInstance() {
    static GameConst instance;
    return instance;
}

std::string GameConst::MapName(int mapIndex) { return kMapNamePrefix + std::to_string(mapIndex); }

std::string GameConst::GetSceneName() const {
    auto found = kSceneOfMap.find(currentMapName);
    return found != kSceneOfMap.end() ? found->second : kFallbackScene;
}

int GameConst::DownMapIndexUnlockLevelNum(int mapIndex) const {
    int sum = 0;
    for (int i = 1; i < mapIndex; ++i) sum += ArchiveData::GetInstance().GetMapLevel(MapName(i));
    return sum;
}

bool GameConst::CheckIsLocked(int mapIndex) const {
    if (mapIndex <= kLastFreeMap) return false;
    if (ArchiveData::GetInstance().GetIsUnLockedNum(MapName(mapIndex)) == kBoughtOpen) return false;
    // Half of all the levels of the maps below must be reached.
    return DownMapIndexUnlockLevelNum(mapIndex) < GameConfig::eachMapLevelCount * (mapIndex - 1) / 2;
}

void GameConst::AddWeaponMessageDeci(const WeaponMessage& wm) { weaponMessageDeci.try_emplace(wm.weaponName, wm); }
