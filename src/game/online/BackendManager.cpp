#include "game/online/BackendManager.h"

#include "platform/engine/Log.h"

BackendManager* BackendManager::GetInstance() {
    static BackendManager manager;
    return &manager;
}

// Offline, the count stays in the level's figures; the lifetime totals are kept by the upload
// of the logged-in session.
void BackendManager::UpdateCurrentGameLeaderboard(int num, bool isHeadShoot) {
    sf::log::Info(std::string(kOfflineUploadLog) + (isHeadShoot ? kHeadShotBoard : kKillBoard) + " " +
                  std::to_string(num));
}
