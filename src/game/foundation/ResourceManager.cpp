/*
 * Joins the class's path constants with a name, number or flag and asks Resources for the asset,
 * so most getters go back to Resources on each call. The sky boxes, the country codes and the
 * ground-hit effect are kept in members after the first load, which is why their methods are not
 * const. Text from outside is checked on the way in: a country code before it joins a path, and
 * the weapon table before its records are handed one by one to GameConst.
 */
#include "game/foundation/ResourceManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "game/foundation/GameConst.h"
#include "game/foundation/UIResourceDefines.h"
#include "game/foundation/WeaponMessage.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

using sf::Resources;

namespace {

// Names compare letter by letter without regard to case, and runs of digits by their value.
bool NaturalLess(const std::string& a, const std::string& b) {
    // The two positions move separately because runs of digits can differ in length, as in "Rank7"
    // against "Rank007".
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // The casts matter: isdigit and tolower are undefined for negative values, which a plain
        // char can hold for bytes above 127.
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (std::isdigit(ca) && std::isdigit(cb)) {
            const size_t si = i, sj = j;
            while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) ++i;
            while (j < b.size() && std::isdigit(static_cast<unsigned char>(b[j]))) ++j;
            const std::string na = a.substr(si, i - si), nb = b.substr(sj, j - sj);
            const auto stripA = na.find_first_not_of('0'), stripB = nb.find_first_not_of('0');
            // Leading zeros are dropped, so "007" becomes "7" and a run of zeros becomes "", which
            // is shorter than every other number and so sorts first.
            const std::string va = stripA == std::string::npos ? "" : na.substr(stripA);
            const std::string vb = stripB == std::string::npos ? "" : nb.substr(stripB);
            // Without leading zeros the longer run is the larger number: "2" comes before "10"
            // because 1 < 2 digits. Runs of equal length compare correctly as text. Nothing is
            // converted to an integer, so a long run cannot overflow.
            if (va.size() != vb.size()) return va.size() < vb.size();
            if (va != vb) return va < vb;
            // Both positions already stand behind their runs. Going on to the letter comparison
            // would use the old ca and cb, and "07" against "7" would be decided by '0' and '7'
            // although the values are equal.
            continue;
        }
        const int la = std::tolower(ca), lb = std::tolower(cb);
        if (la != lb) return la < lb;
        ++i;
        ++j;
    }
    // One name ran out while all before it was equal, so the one with less text left goes first:
    // "Rank" before "Rank2".
    if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
    return a < b;  // equal but for case or leading zeros: keep a fixed order
}

// Country codes arrive from the backend: only plain names may become part of a resource path.
bool IsPlainName(const std::string& code) {
    // Dots and slashes fail the test, so "../x" is refused at its first character and a code
    // cannot lead into another folder. An empty code is refused too, since it would leave just the
    // folder's path.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// A missing key or a value that is not a string gives empty text; get<std::string> would throw on
// another type.
std::string MemberText(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ResourceManager& ResourceManager::GetInstance() {
    static ResourceManager urmIst;
    return urmIst;
}

std::vector<ResourceManager::PrefabPtr> ResourceManager::GetEnemyObjects() const {
    return Resources::LoadAll<sf::Prefab>(kEnemyFolder);
}

const std::vector<std::shared_ptr<sf::Asset>>& ResourceManager::SkyBoxList() {
    // A flag marks the load as done, not the list's size, so an empty folder is not read again.
    // The reference handed out points at the member and is valid as long as this object lives.
    if (!skyBoxesLoaded) {
        skyBoxList = Resources::LoadAll(kSkyFolder);
        skyBoxesLoaded = true;
    }
    return skyBoxList;
}

ResourceManager::PrefabPtr ResourceManager::GetParticleBlood() const { return Resources::Load<sf::Prefab>(kBloodParticle); }

ResourceManager::PrefabPtr ResourceManager::HitGroundParticle() {
    // Null doubles as "not loaded yet", so a load that gave nothing is tried again on the next
    // call.
    if (!hitGroundParticle) hitGroundParticle = Resources::Load<sf::Prefab>(kHitGroundParticle);
    return hitGroundParticle;
}

ResourceManager::PrefabPtr ResourceManager::GetPickUpWeaponItem(const std::string& itemName) const {
    return Resources::Load<sf::Prefab>(kPickUpWeaponFolder + itemName);
}

ResourceManager::PrefabPtr ResourceManager::GetMapLevelToggle() const { return Resources::Load<sf::Prefab>(kMapLevelToggle); }

ResourceManager::PrefabPtr ResourceManager::GetTips() const { return Resources::Load<sf::Prefab>(kTips); }

ResourceManager::PrefabPtr ResourceManager::GetUIWindowPanelTemplate() const {
    return Resources::Load<sf::Prefab>(kUIWindowPanel);
}

ResourceManager::PrefabPtr ResourceManager::GetWindowTemplate(UIType type) const {
    // A kind without a template has already been logged by GetUITemplatePath; its empty path
    // becomes null here without a call to Resources.
    const std::string path = UIResourceDefines::GetUITemplatePath(type);
    return path.empty() ? nullptr : Resources::Load<sf::Prefab>(path);
}

ResourceManager::TexturePtr ResourceManager::GetMapAndShopBtnSprite(bool isSelected) const {
    return Resources::Load<sf::Texture>(localUIPath + kMenuPlaneThings + (isSelected ? kShopSelected : kShopNormal));
}

ResourceManager::TexturePtr ResourceManager::GetHeadSprite(int headindex) const {
    // Index 3 gives "HeadSprite/HeadSprites/HeadSprite3"; 0 or a negative index gives
    // "HeadSprite/UnKnown/Unknown".
    const std::string name = headindex < 1 ? kUnknownHeadSprite : kHeadSpriteName + std::to_string(headindex);
    return Resources::Load<sf::Texture>(kHeadSpriteRoot + name);
}

std::vector<ResourceManager::TexturePtr> ResourceManager::GetHeadSprites() const {
    auto sprites = Resources::LoadAll<sf::Texture>(kHeadSpriteFolder);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const TexturePtr& a, const TexturePtr& b) { return NaturalLess(a->Name(), b->Name()); });
    return sprites;
}

std::vector<ResourceManager::TexturePtr> ResourceManager::PreloadLevelContent() const {
    const auto list = Resources::Load<sf::Prefab>(kLevelPreload);
    // Without the preload list nothing is loaded and no pictures are returned.
    if (!list) return {};
    const sf::Fields fields(list->Json());
    std::vector<std::string> folders, resources, worldPictures;
    fields.Get("folders", folders);
    fields.Get("resources", resources);
    fields.Get("worldPictures", worldPictures);
    // These loads must come before the loop over the cache below, which only sees pictures that
    // are already there. Their results are dropped here because the cache is what counts.
    for (const std::string& folder : folders) Resources::LoadAll(folder);
    for (const std::string& resource : resources) Resources::Load(resource);
    std::vector<TexturePtr> world;
    // rfind with position 0 is a prefix test. A listed path "Game/Level" therefore also matches
    // "Game/Level2/Wall", and a path that should cover one folder needs its closing slash.
    for (const auto& picture : Resources::Cached<sf::Texture>())
        if (std::any_of(worldPictures.begin(), worldPictures.end(),
                        [&](const std::string& path) { return picture->Path().rfind(path, 0) == 0; }))
            world.push_back(picture);
    return world;
}

int ResourceManager::HeadSpriteCount() const {
    return static_cast<int>(Resources::List(kHeadSpriteFolder).size());
}

ResourceManager::TexturePtr ResourceManager::GetPlayerCountryImg(const std::string& countryCode) const {
    if (!IsPlainName(countryCode)) {
        sf::log::Warning("Ignoring country code that is not a plain name: " + countryCode);
        return nullptr;
    }
    return Resources::Load<sf::Texture>(kCountryFolder + countryCode);
}

const std::vector<std::string>& ResourceManager::GetCountryCodeList() {
    if (!countryCodesLoaded) {
        // A name that occurs twice among the flags is listed once, at its first place; the order
        // is the one LoadAll gives.
        for (const auto& flag : Resources::LoadAll<sf::Texture>(kCountryFolder))
            if (std::find(_countryCodeList.begin(), _countryCodeList.end(), flag->Name()) == _countryCodeList.end())
                _countryCodeList.push_back(flag->Name());
        countryCodesLoaded = true;
    }
    return _countryCodeList;
}

ResourceManager::TexturePtr ResourceManager::GetLeaderBoardRankIMg(int rank) const {
    // Rank 0 gives "LeaderBoard/Rank/Rank1" and rank 7 gives "LeaderBoard/Rank/Rank3".
    return Resources::Load<sf::Texture>(kRankPicture + std::to_string(std::clamp(rank, 1, 3)));
}

ResourceManager::TexturePtr ResourceManager::GetLeaderBoardTitleImg(bool isHeadShot) const {
    return Resources::Load<sf::Texture>(std::string(kBoardTitleFolder) + (isHeadShot ? kHeadShotTitle : kKillTitle));
}

std::vector<std::shared_ptr<sf::AudioClip>> ResourceManager::GetAllAudioClip() const {
    return Resources::LoadAll<sf::AudioClip>(kMusicFolder);
}

void ResourceManager::LoadWeaponMessageThings() const {
    auto table = Resources::Load<sf::TextAsset>(kWeaponDescription);
    if (!table) {
        sf::log::Error(std::string("Weapon description table missing: ") + kWeaponDescription);
        return;
    }
    AddWeaponMessages(table->Text());
}

void ResourceManager::AddWeaponMessages(const std::string& tableText) {
    // The last argument turns exceptions off, so bad text gives a discarded value, tested next,
    // instead of a throw.
    const auto json = nlohmann::json::parse(tableText, nullptr, false);
    if (json.is_discarded()) {
        sf::log::Error("Weapon description table is not valid JSON");
        return;
    }
    // The iterator may only be followed once the root is known to be an object and the key was
    // found, so the order of the tests in the next line matters. A root of another shape is left
    // without a log entry.
    const auto weapons = json.is_object() ? json.find("weapons") : json.end();
    if (!json.is_object() || weapons == json.end() || !weapons->is_array()) return;
    for (const auto& record : *weapons) {
        // A record that is not an object is passed over and the rest are still added.
        if (!record.is_object()) continue;
        WeaponMessage wm;
        wm.weaponName = MemberText(record, "weaponName");
        wm.chinese_Des = MemberText(record, "chinese_Des");
        wm.english_Des = MemberText(record, "english_Des");
        wm.chinese_Des_Tra = MemberText(record, "chinese_Des_Tra");
        wm.japanese_Des = MemberText(record, "japanese_Des");
        wm.portuguese_Des = MemberText(record, "portuguese_Des");
        sf::log::Info(wm.weaponName);
        GameConst::GetInstance().AddWeaponMessageDeci(wm);
    }
}
