/*
 * Starts a level by storing the chosen map and level in the shared game configuration and loading
 * the scene named from them, tells when its controller has reached a win or a loss, and copies the
 * controller's figures into a plain struct for the JSON report. The calls go EnterLevel, frames
 * until LevelOver, then Read while the level's controller still exists. AddTo works on the copy
 * alone, so it can run after the scene has closed.
 */
#include "app/LevelFigures.h"

#include <algorithm>

#include "game/foundation/GameConst.h"
#include "game/menus/GameLogic.h"
#include "game/menus/LoadingOnces.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace sfapp {

LevelFigures LevelFigures::Read() {
    GameController& controller = *GameController::instance;
    const bool won = controller.curStatu == GameController::GameStatu::SUCCESS;
    const bool lost = controller.curStatu == GameController::GameStatu::FAILD;
    LevelFigures f;
    // A level that is neither won nor lost, such as one cut off by a frame limit, reads as
    // unfinished.
    f.outcome = won ? "success" : (lost ? "failure" : "unfinished");
    f.enemiesCount = controller.enemiesCount;
    f.enemyHealth = controller.enemyHealth;
    f.eachPerEnemy = controller.eachPerEnemy;
    f.kills = controller.enemyDeathCounter;
    // The clock counts down: a total of 90 with 30 left gives 60 used.
    f.timeUsed = controller.totalGameTime - controller.GetTimeLeft();
    f.reward = controller.reward;
    // Without a manager or weapon handler, the headshots and weapons keep their defaults.
    if (GameManager* manager = GameManager::Instance.Get()) {
        f.headshots = manager->headShotNum;
        if (const sf::fps::WeaponHandler* handler = manager->WeaponHandle())
            for (const sf::fps::Weapon* weapon : handler->Weapons())
                if (weapon && handler->CanWield(*weapon)) f.weapons.push_back(weapon->itemName);
    }
    // The archive writes "null" for no trial.
    if (WeaponManager* weapons = WeaponManager::Instance.Get())
        if (weapons->tryWeaponName != "null") f.trialWeapon = weapons->tryWeaponName;
    if (controller.m_Player) f.playerHealth = controller.m_Player->Health.Get();
    return f;
}

void LevelFigures::AddTo(nlohmann::json& line) const {
    line["outcome"] = outcome;
    line["enemiesCount"] = enemiesCount;
    line["enemyHealth"] = enemyHealth;
    line["eachPerEnemy"] = eachPerEnemy;
    line["kills"] = kills;
    line["headshots"] = headshots;
    line["timeUsed"] = timeUsed;
    line["weapons"] = weapons;
    line["trialWeapon"] = trialWeapon;
    line["reward"] = reward;
    line["playerHealth"] = playerHealth;
}

std::string EnterLevel(int map, int level) {
    LoadingOnces::Ensure();
    GameLogic::Ensure();
    GameConst& config = GameConst::GetInstance();
    config.currentMapName = GameConst::MapName(map);
    config.currentMapLevel = level;
    const std::string scene = config.GetSceneName();
    sf::SceneManager::LoadScene(scene);
    return scene;
}

bool LevelOver() {
    // No controller counts as not over, so this can be polled before the level has one.
    GameController* controller = GameController::instance.Get();
    return controller && (controller->curStatu == GameController::GameStatu::SUCCESS ||
                          controller->curStatu == GameController::GameStatu::FAILD);
}

}  // namespace sfapp
