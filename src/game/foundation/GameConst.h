#pragma once
// What the game knows about maps and levels: the current choice of map and level (kept
// across scene changes), the enemy-count base values, the map lock rule and the weapon
// descriptions. Main thread only.
#include <map>
#include <string>

#include "game/foundation/WeaponMessage.h"

class GameConst {
public:
    // Maps are named by their button on the map panel: this prefix and the index 1-7.
    static constexpr const char* kMapNamePrefix = "ChooseMapBtn";

    static GameConst& GetInstance();
    static std::string MapName(int mapIndex);

    // The scene that plays currentMapName ("rk4" for an unknown or empty name).
    std::string GetSceneName() const;
    bool CheckIsLocked(int mapIndex) const;
    // The summed progress of maps 1 .. mapIndex - 1.
    int DownMapIndexUnlockLevelNum(int mapIndex) const;
    // The first record for a weapon name wins.
    void AddWeaponMessageDeci(const WeaponMessage& wm);
    const std::map<std::string, WeaponMessage>& WeaponMessageDeci() const { return weaponMessageDeci; }

    int enemyStartCount = 2;
    int enemyMaxCount = 12;
    bool isGameEnd = false;
    std::string currentMapName;
    int currentMapLevel = 1;

    GameConst(const GameConst&) = delete;
    GameConst& operator=(const GameConst&) = delete;

private:
    GameConst() = default;

    std::map<std::string, WeaponMessage> weaponMessageDeci;
};
