/*
 * Keeps the weapon list in step with a stored string of '0' and '1', matched by position, so
 * reordering the list moves ownership to other weapons. Load and Awake fill the list, and Start
 * then applies the string, which needs the list in place. Save2File and OnDisable write the flags
 * back.
 */
#include "game/session/WeaponManager.h"

#include "game/online/GamePlayData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/store/Prefs.h"

sf::Ref<WeaponManager> WeaponManager::Instance;

namespace {
// A record without "weapons" leaves the list untouched; one that has it replaces the list, so the
// asset read in Awake wins over an inline list.
void ReadList(const sf::Fields& f, std::vector<WeaponItem>& out) {
    if (!f.Has("weapons")) return;
    out.clear();
    for (const sf::Fields& record : f.List("weapons")) out.push_back(WeaponItem::FromFields(record));
}
}  // namespace

void WeaponManager::Load(const sf::Fields& f) {
    f.Get("isClearWeapon", isClearWeapon);
    f.Get("weaponList", listPath_);
    ReadList(f, weapons);
}

void WeaponManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // Keeps this copy's Start and OnDisable away from the stored string while it is being
        // removed.
        duplicate_ = true;
        sf::Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!listPath_.empty()) {
        if (auto list = sf::Resources::Load<sf::Prefab>(listPath_)) ReadList(sf::Fields(list->Json()), weapons);
        else sf::log::Error("WeaponManager: no weapon list " + listPath_);
    }
    // The manager lives for the run: it leaves the scene object it came with.
    transform()->SetParent(nullptr, true);
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
}

void WeaponManager::Start() {
    if (!duplicate_) InitWeapon();
}

void WeaponManager::InitWeapon() {
    // Clearing rewrites the stored string first, so the read that follows sees the starters alone:
    // "11000" for five weapons.
    if (isClearWeapon) ClearWeapon();
    const std::string saved = sf::Prefs::GetString(kWeaponKey, "");
    sf::log::Info("WeaponManager saved weapon string " + saved);
    // Nothing stored yet: weapons from position 2 on become unowned whatever the content said, and
    // the result is stored.
    if (saved.empty()) {
        for (size_t i = kStarterCount; i < weapons.size(); ++i) weapons[i].owned = false;
        sf::Prefs::SetString(kWeaponKey, WeaponString());
        return;
    }
    ApplyOwnership(saved);
    // A string read leniently is stored again as read, so that what is kept (and uploaded with
    // the cloud record) is an ownership string the next merge accepts.
    if (WeaponString() != saved) sf::Prefs::SetString(kWeaponKey, WeaponString());
}

void WeaponManager::InitWeaponSavedString() { ApplyOwnership(sf::Prefs::GetString(kWeaponKey, "")); }

// Any character but '0' owns; characters beyond the list are ignored, missing ones do not own;
// the starter weapons are owned whatever the string says.
void WeaponManager::ApplyOwnership(const std::string& saved) {
    // With four weapons, "0x0" first gives unowned, owned, unowned, unowned; the starter pass
    // below then makes it "1100". That pass must come second, since this one overwrites the
    // starters' flags.
    for (size_t i = 0; i < weapons.size(); ++i) weapons[i].owned = i < saved.size() && saved[i] != '0';
    for (size_t i = 0; i < weapons.size() && i < static_cast<size_t>(kStarterCount); ++i) weapons[i].owned = true;
}

// Without the list, the length comes from the string itself: "00x0" becomes "1110", and a short or
// empty string is not padded.
std::string WeaponManager::ReadableOwnership(const std::string& saved) {
    std::string out = saved.substr(0, kMaxOwnershipChars);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = out[i] != '0' || i < static_cast<std::size_t>(kStarterCount) ? '1' : '0';
    return out;
}

// Changes the stored string but not the `owned` flags; those follow when the string is next
// applied.
void WeaponManager::ClearWeapon() {
    std::string cleared(weapons.size(), '0');
    for (size_t i = 0; i < cleared.size() && i < static_cast<size_t>(kStarterCount); ++i) cleared[i] = '1';
    sf::Prefs::SetString(kWeaponKey, cleared);
    sf::log::Info("WeaponManager cleared weapons " + cleared);
}

std::string WeaponManager::WeaponString() const {
    std::string out;
    out.reserve(weapons.size());
    for (const WeaponItem& wi : weapons) out += wi.owned ? '1' : '0';
    return out;
}

void WeaponManager::Save2File(bool isUpload) {
    // Stored before the upload, so the store already holds the current flags when the cloud save
    // begins.
    sf::Prefs::SetString(kWeaponKey, WeaponString());
    if (isUpload) GamePlayData::SaveCloudData();
}

// Records with no display name are skipped, so an empty `name` finds nothing. The pointer goes
// into `weapons` and is invalid once the list is read again.
WeaponItem* WeaponManager::FindWeapon(const std::string& name) {
    for (WeaponItem& wi : weapons)
        if (!wi.type.empty() && wi.type == name) return &wi;
    return nullptr;
}

void WeaponManager::OnDisable() {
    if (!duplicate_ && Instance.Get() == this) sf::Prefs::SetString(kWeaponKey, WeaponString());
}

void WeaponManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving manager.
    if (Instance.Get() == this) Instance.Reset();
}
