#pragma once
// The cloud copy of the player's archive: SaveCloudData builds the record from the archive and
// uploads it under "RKPlayerData"; DealBackendSavedData merges a downloaded record at login.
// The higher save version wins. Uploads wait until this run has read the cloud record, so an
// offline or fresh run never overwrites newer progress made on another device.
#include "platform/backend/BackendTypes.h"

class GamePlayData {
public:
    static constexpr const char* kCannotUploadLog = "Cannot Upload Data";

    // The record's field names (the stored records depend on them).
    static constexpr const char* savedDataVersion = "SavedDataVersion";
    static constexpr const char* weapon = "Weapon";
    static constexpr const char* money = "PlayerMoney";
    static constexpr const char* mapLevel = "PlayerMapLevel";
    static constexpr const char* mapIsLocked = "MapIsUnlocked";
    static constexpr const char* headshotNum = "HeadshotNum";
    static constexpr const char* killNum = "KillNum";
    static constexpr const char* headIndex = "HeadIndex";
    static constexpr const char* isNeedDownLoadLeaderboard = "IsNeedDownLoadLeaderboard";
    static constexpr const char* grenadeNum = "Grenade";

    // Builds the cloud record from the archive and uploads it, when the cloud save is enabled;
    // each save while enabled raises the local save version by one.
    static void SaveCloudData();
    // Merges the player's downloaded publisher data (null: none) into the archive.
    static void DealBackendSavedData(const sf::backend::TextMap* resultData);

    // True once the player is logged in and the cloud record has been read in this run.
    static bool IsCloudSaveEnabled();
    // The record of the archive as it stands, with `version` (written as 1 below 1).
    static std::string BuildRecord(int version);
};
