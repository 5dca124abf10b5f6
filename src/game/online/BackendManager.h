#pragma once
// The game backend session. Until the session is in place the player is never logged in, so
// every upload takes the offline path: it is logged and nothing is sent.
#include <string>

class BackendManager {
public:
    static constexpr const char* kKillBoard = "Kill";
    static constexpr const char* kHeadShotBoard = "HeadShot";
    static constexpr const char* kOfflineUploadLog = "BackendManager: not logged in, leaderboard upload skipped: ";

    static BackendManager* GetInstance();

    // Sends one level's count to the kill board, or to the head-shot board with isHeadShoot.
    void UpdateCurrentGameLeaderboard(int num, bool isHeadShoot);
};
