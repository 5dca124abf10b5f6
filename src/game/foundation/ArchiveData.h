#pragma once
// The player's local record: coins, grenades, progress and unlocks per map, lifetime totals,
// profile values, sound and control settings and the cloud-save version. A thin typed layer
// over the settings store: no cache here, every write goes straight to disk, every read names
// its default. A write the store refuses raises sf::StoreWriteError. Main thread only.
#include <string>

class ArchiveData {
public:
    static constexpr const char* kPlayerMoney = "PlayerMoney";
    // The avatar of a player who has not been given one yet (the lobby draws one).
    static constexpr int kNoHeadIndex = -1;
    static constexpr const char* kGrenadeNum = "RkShootGrenadeNum";
    static constexpr const char* kUnlockedMapPrefix = "IsCostMapss_";
    static constexpr const char* kChooseMapName = "ChooseMapName";
    static constexpr const char* kTryWeaponString = "TryWeaponString";
    static constexpr const char* kHeadshotNum = "HeadshotNum";
    static constexpr const char* kKillNum = "KillNum";
    static constexpr const char* kSensivity = "Sensivity";
    static constexpr const char* kIsMusicOn = "IsMusicOn";
    static constexpr const char* kIsSoundOn = "IsSoundOn";
    static constexpr const char* kIsLowResolutionScene = "IsLowResolutionScene";
    static constexpr const char* kIsRated = "isRated";
    static constexpr const char* kSelfName = "SelfName";
    static constexpr const char* kSelfHeadIndex = "SelfHeadIndex";
    static constexpr const char* kSelfCountryCode = "SelfCountryCode";
    static constexpr const char* kIsNeedDownLoadLeaderboard = "IsNeedDownLoadLeaderboard";
    static constexpr const char* kSavedDataVersion = "SavedDataVersion";
    // The try-weapon value while no weapon is on trial.
    static constexpr const char* kNoTryWeapon = "null";
    static constexpr const char* kMoneyChangedLog = "MoneyChanged";

    static ArchiveData& GetInstance();

    int GetPlayerMoney() const;
    void SetPlayerMoney(int num);
    // Spends moneyUse coins (a negative amount adds them), announces the old balance on
    // "ON_MONEYNUM_CHANGED" and starts a cloud save.
    void UseMoney(int moneyUse);

    int GetGrenadeNum() const;
    void SetGrenadeNum(int num);

    // Progress on a map: the highest level the player may start. Keyed by the map name.
    int GetMapLevel(const std::string& MapName) const;
    void SetMapLevel(const std::string& MapName, int MapIndex);
    // 1 when the map was bought open with the unlock offer.
    int GetIsUnLockedNum(const std::string& mapName) const;
    void SetIsUnLockedNum(const std::string& mapName, int num);

    std::string GetChooseMapName() const;
    void SetChooseMapName(const std::string& mapName);
    std::string GetPlayerTryWeaponName() const;
    void SetPlayerTryWeaponName(const std::string& weaponName);

    int GetHeadshotNum() const;
    void SetHeadshotNum(int num);
    int GetKillNum() const;
    void SetKillNum(int num);

    float GetSensivityValue() const;
    void SetSensivityValue(float value);
    bool GetMusicIsOn() const;
    void SetMusicIsOn(bool isOn);
    bool GetSoundIsOn() const;
    void SetSoundIsOn(bool isOn);
    // The player's choice of a scene drawn at a lower resolution under a sharp interface (off
    // unless chosen).
    bool GetLowResolutionScene() const;
    void SetLowResolutionScene(bool isOn);
    bool GetIsRateUsFiveStars() const;
    void SetIsRateUsFiveStars(bool isRated);

    std::string GetSelfName() const;
    void SetSelfName(const std::string& name);
    int GetSelfHeadSpriteIndex() const;
    void SetSelfHeadSpriteIndex(int headIndex);
    std::string GetSelfCountryCode() const;
    void SetSelfCountryCode(const std::string& countryCode);

    int GetIsNeedDownLoadLeaderboard() const;
    void SetIsNeedDownLoadLeaderboard(int num);
    int GetLocalSavedVersion() const;
    void SetLocalSavedVersion(int num);

    // Generic access for keys that other scripts keep in the same store.
    std::string GetLocalArchiveData(const std::string& key, const std::string& defaultValue) const;
    int GetLocalArchiveData(const std::string& key, int defaultValue) const;
    float GetLocalArchiveData(const std::string& key, float defaultValue) const;
    void SetLocalArchiveData(const std::string& key, const std::string& value);
    void SetLocalArchiveData(const std::string& key, int value);
    void SetLocalArchiveData(const std::string& key, float value);
    void DeletePrefsValue(const std::string& key);

    ArchiveData(const ArchiveData&) = delete;
    ArchiveData& operator=(const ArchiveData&) = delete;

private:
    ArchiveData() = default;
};
