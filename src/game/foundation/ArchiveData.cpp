/*
 * Reads and writes the player's saved money, progress, settings and profile as key and value pairs
 * in Prefs. The getters ask Prefs each time and pass a default for a key with no value yet. The
 * setters write the value alone; UseMoney goes further, telling listeners of the change and then
 * calling GamePlayData::SaveCloudData. Money and grenades are held at zero or above when set,
 * while other numbers are stored as given.
 */
#include "game/foundation/ArchiveData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/online/GamePlayData.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"

using sf::Prefs;

namespace {
constexpr int kDefaultGrenadeNum = 1;
constexpr int kDefaultMapLevel = 1;
constexpr float kDefaultSensivity = 0.2f;
constexpr int kOn = 1;
constexpr int kOff = 0;

int OnOff(bool isOn) { return isOn ? kOn : kOff; }
}  // namespace

// Built on the first call and shared from then on; the language runs that build once even when
// threads race.
ArchiveData& ArchiveData::GetInstance() {
    static ArchiveData instance;
    return instance;
}

int ArchiveData::GetPlayerMoney() const { return Prefs::GetInt(kPlayerMoney, 0); }
void ArchiveData::SetPlayerMoney(int num) { Prefs::SetInt(kPlayerMoney, std::max(num, 0)); }

// Spends money, or pays it out when moneyUse is negative: from 100, a use of 30 leaves 70 and a
// use of -50 gives 150. A use larger than the balance is not refused but leaves 0, so a caller
// that sells something must check the balance first.
void ArchiveData::UseMoney(int moneyUse) {
    sf::log::Info(kMoneyChangedLog);
    const int old = GetPlayerMoney();
    // Worked out in 64 bits: a huge reward must not wrap round into a negative balance.
    const std::int64_t wanted = static_cast<std::int64_t>(old) - moneyUse;
    // Only the upper end is capped here: 2147483600 with a use of -100 would be 2147483700 and
    // becomes 2147483647. SetPlayerMoney sees to the lower end.
    SetPlayerMoney(static_cast<int>(std::min<std::int64_t>(wanted, std::numeric_limits<int>::max())));
    // The event carries the balance from before the change; the new one is already stored, so a
    // listener can read it with GetPlayerMoney.
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent<int>(EventStringEnum::OnMoneyNumChanged,
                                                                             old);
    GamePlayData::SaveCloudData();
}

// The default stands in only until a number is stored, so a player who used up the grenades stays
// at 0.
int ArchiveData::GetGrenadeNum() const { return Prefs::GetInt(kGrenadeNum, kDefaultGrenadeNum); }
void ArchiveData::SetGrenadeNum(int num) { Prefs::SetInt(kGrenadeNum, std::max(num, 0)); }

// The map's bare name is the key, so a map must not be named like another saved value.
int ArchiveData::GetMapLevel(const std::string& MapName) const { return Prefs::GetInt(MapName, kDefaultMapLevel); }
void ArchiveData::SetMapLevel(const std::string& MapName, int MapIndex) { Prefs::SetInt(MapName, MapIndex); }

int ArchiveData::GetIsUnLockedNum(const std::string& mapName) const {
    return Prefs::GetInt(kUnlockedMapPrefix + mapName, 0);
}
void ArchiveData::SetIsUnLockedNum(const std::string& mapName, int num) {
    Prefs::SetInt(kUnlockedMapPrefix + mapName, num);
}

std::string ArchiveData::GetChooseMapName() const { return Prefs::GetString(kChooseMapName, ""); }
void ArchiveData::SetChooseMapName(const std::string& mapName) { Prefs::SetString(kChooseMapName, mapName); }

std::string ArchiveData::GetPlayerTryWeaponName() const { return Prefs::GetString(kTryWeaponString, kNoTryWeapon); }
void ArchiveData::SetPlayerTryWeaponName(const std::string& weaponName) {
    Prefs::SetString(kTryWeaponString, weaponName);
}

int ArchiveData::GetHeadshotNum() const { return Prefs::GetInt(kHeadshotNum, 0); }
// Replaces the total; a caller counting one more reads the old number and adds to it.
void ArchiveData::SetHeadshotNum(int num) { Prefs::SetInt(kHeadshotNum, num); }
int ArchiveData::GetKillNum() const { return Prefs::GetInt(kKillNum, 0); }
void ArchiveData::SetKillNum(int num) { Prefs::SetInt(kKillNum, num); }

float ArchiveData::GetSensivityValue() const { return Prefs::GetFloat(kSensivity, kDefaultSensivity); }
void ArchiveData::SetSensivityValue(float value) { Prefs::SetFloat(kSensivity, value); }

// The switches answer on only for a stored 1; any other value is off.
bool ArchiveData::GetMusicIsOn() const { return Prefs::GetInt(kIsMusicOn, kOn) == kOn; }
void ArchiveData::SetMusicIsOn(bool isOn) { Prefs::SetInt(kIsMusicOn, OnOff(isOn)); }
bool ArchiveData::GetSoundIsOn() const { return Prefs::GetInt(kIsSoundOn, kOn) == kOn; }
void ArchiveData::SetSoundIsOn(bool isOn) { Prefs::SetInt(kIsSoundOn, OnOff(isOn)); }
// Off until chosen, unlike music and sound, which start on.
bool ArchiveData::GetLowResolutionScene() const { return Prefs::GetInt(kIsLowResolutionScene, kOff) == kOn; }
void ArchiveData::SetLowResolutionScene(bool isOn) { Prefs::SetInt(kIsLowResolutionScene, OnOff(isOn)); }
// Any non-zero value means the player already rated, so the prompt stays away.
bool ArchiveData::GetIsRateUsFiveStars() const { return Prefs::GetInt(kIsRated, kOff) != kOff; }
void ArchiveData::SetIsRateUsFiveStars(bool isRated) { Prefs::SetInt(kIsRated, OnOff(isRated)); }

std::string ArchiveData::GetSelfName() const { return Prefs::GetString(kSelfName, ""); }
void ArchiveData::SetSelfName(const std::string& name) { Prefs::SetString(kSelfName, name); }
int ArchiveData::GetSelfHeadSpriteIndex() const { return Prefs::GetInt(kSelfHeadIndex, kNoHeadIndex); }
void ArchiveData::SetSelfHeadSpriteIndex(int headIndex) { Prefs::SetInt(kSelfHeadIndex, headIndex); }
std::string ArchiveData::GetSelfCountryCode() const { return Prefs::GetString(kSelfCountryCode, ""); }
void ArchiveData::SetSelfCountryCode(const std::string& countryCode) {
    Prefs::SetString(kSelfCountryCode, countryCode);
}

int ArchiveData::GetIsNeedDownLoadLeaderboard() const { return Prefs::GetInt(kIsNeedDownLoadLeaderboard, 0); }
void ArchiveData::SetIsNeedDownLoadLeaderboard(int num) { Prefs::SetInt(kIsNeedDownLoadLeaderboard, num); }
int ArchiveData::GetLocalSavedVersion() const { return Prefs::GetInt(kSavedDataVersion, 0); }
void ArchiveData::SetLocalSavedVersion(int num) { Prefs::SetInt(kSavedDataVersion, num); }

// The type of the default picks the overload: 0 reads an int, 0.0f a float.
std::string ArchiveData::GetLocalArchiveData(const std::string& key, const std::string& defaultValue) const {
    return Prefs::GetString(key, defaultValue);
}
int ArchiveData::GetLocalArchiveData(const std::string& key, int defaultValue) const {
    return Prefs::GetInt(key, defaultValue);
}
float ArchiveData::GetLocalArchiveData(const std::string& key, float defaultValue) const {
    return Prefs::GetFloat(key, defaultValue);
}
// Keys are shared with the named setters above, and writing one of theirs here skips their limits,
// such as money held at zero or more.
void ArchiveData::SetLocalArchiveData(const std::string& key, const std::string& value) {
    Prefs::SetString(key, value);
}
void ArchiveData::SetLocalArchiveData(const std::string& key, int value) { Prefs::SetInt(key, value); }
void ArchiveData::SetLocalArchiveData(const std::string& key, float value) { Prefs::SetFloat(key, value); }
// After this the getter for the key answers its default again.
void ArchiveData::DeletePrefsValue(const std::string& key) { Prefs::DeleteKey(key); }
