#include "game/online/GamePlayData.h"

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameConst.h"
#include "game/online/BackendManager.h"
#include "game/online/CloudRecord.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/store/SettingsBatch.h"

namespace {
// Maps 1 to 4 are open from the start; their unlock entry is always written as 1.
constexpr int kAlwaysOpenMaps = 4;

std::string MapKey(int map) { return std::string(GameConst::kMapNamePrefix) + std::to_string(map); }

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// One transaction: a merge cut short by a crash leaves the archive as it was, never the cloud's
// weapons with the local coins.
void AdoptRecord(const CloudRecord& r) {
    ArchiveData& archive = ArchiveData::GetInstance();
    sf::SettingsBatch batch;
    sf::Prefs::SetString(WeaponManager::kWeaponKey, r.weapon);
    if (WeaponManager* weapons = WeaponManager::Instance.Get()) weapons->InitWeaponSavedString();
    archive.SetPlayerMoney(r.money);
    for (std::size_t i = 0; i < r.mapLevel.size(); ++i) archive.SetMapLevel(MapKey(static_cast<int>(i) + 1), r.mapLevel[i]);
    for (std::size_t i = 0; i < r.mapIsLocked.size(); ++i)
        archive.SetIsUnLockedNum(MapKey(static_cast<int>(i) + 1), r.mapIsLocked[i]);
    archive.SetHeadshotNum(r.headshotNum);
    archive.SetKillNum(r.killNum);
    archive.SetSelfHeadSpriteIndex(r.headIndex);
    archive.SetIsNeedDownLoadLeaderboard(r.isNeedDownLoadLeaderboard);
    archive.SetGrenadeNum(r.grenadeNum);
    archive.SetLocalSavedVersion(r.savedDataVersion);
    batch.Commit();
}
}  // namespace

bool GamePlayData::IsCloudSaveEnabled() {
    const BackendManager* manager = BackendManager::instance.Get();
    return manager && manager->isFirstDownDownData;
}

std::string GamePlayData::BuildRecord(int version) {
    const ArchiveData& archive = ArchiveData::GetInstance();
    CloudRecord r;
    r.savedDataVersion = version < 1 ? 1 : version;
    // The ownership as the game reads it: a stored string with other characters would make
    // the merge at the next login refuse the whole record.
    const WeaponManager* weapons = WeaponManager::Instance.Get();
    r.weapon = weapons ? weapons->WeaponString()
                       : WeaponManager::ReadableOwnership(sf::Prefs::GetString(WeaponManager::kWeaponKey, ""));
    r.money = archive.GetPlayerMoney();
    for (int map = 1; map <= GameConfig::totalMapNum; ++map) {
        r.mapLevel.push_back(archive.GetMapLevel(MapKey(map)));
        r.mapIsLocked.push_back(map <= kAlwaysOpenMaps ? 1 : archive.GetIsUnLockedNum(MapKey(map)));
    }
    r.headshotNum = archive.GetHeadshotNum();
    r.killNum = archive.GetKillNum();
    r.headIndex = archive.GetSelfHeadSpriteIndex();
    r.isNeedDownLoadLeaderboard = archive.GetIsNeedDownLoadLeaderboard();
    r.grenadeNum = archive.GetGrenadeNum();
    return r.ToJson();
}

void GamePlayData::SaveCloudData() {
    // Uploading before this run has read the cloud record could overwrite newer progress
    // from another device, so until then the local archive is the only copy written.
    ArchiveData& archive = ArchiveData::GetInstance();
    int version = archive.GetLocalSavedVersion();
    const bool enabled = IsCloudSaveEnabled();
    if (enabled) archive.SetLocalSavedVersion(++version);
    const std::string record = BuildRecord(version);
    if (!enabled) {
        sf::log::Info(kCannotUploadLog);
        return;
    }
    sf::log::Info("Uploading the cloud save, version " + std::to_string(version < 1 ? 1 : version));
    BackendManager::instance->UpdateUserPublisherData_Client(BackendManager::rkPlayerData, record);
}

void GamePlayData::DealBackendSavedData(const sf::backend::TextMap* resultData) {
    if (!resultData || !resultData->contains(BackendManager::rkPlayerData)) {
        SaveCloudData();  // the first upload of this player
        return;
    }
    const std::string& text = resultData->at(BackendManager::rkPlayerData);
    const std::optional<int> cloudVersion = CloudRecord::ParseVersion(text);
    if (!cloudVersion) {
        sf::log::Warning("The cloud record has no readable save version; it is not merged");
        return;
    }
    const int localVersion = ArchiveData::GetInstance().GetLocalSavedVersion();
    if (localVersion < *cloudVersion) {
        std::string why;
        const std::optional<CloudRecord> record = CloudRecord::Parse(text, &why);
        if (!record) {
            sf::log::Warning("The cloud record is not merged: " + why);
            return;
        }
        AdoptRecord(*record);
        Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);
        Bus().TriggerEvent(EventStringEnum::OnUnlockMapByMoney);
        Bus().TriggerEvent(EventStringEnum::OnMoneyNumChanged, 0);
    } else if (*cloudVersion < localVersion) {
        SaveCloudData();
    }
}
