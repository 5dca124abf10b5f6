#pragma once
// The one place that knows where the game's assets live in the resource tree: enemy templates,
// effects, sky boxes, avatars, flags, leaderboard pictures, interface windows, music and the
// weapon description table. Lists that never change in a run are read once and kept.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/UIType.h"
#include "platform/engine/Asset.h"

class ResourceManager {
public:
    static constexpr const char* kEnemyFolder = "Game/Enemy/";
    static constexpr const char* kSkyFolder = "Game/Sky";
    static constexpr const char* kBloodParticle = "Game/Particle/BloodFX";
    static constexpr const char* kHitGroundParticle = "Game/Particle/BulletHitGround";
    static constexpr const char* kPickUpWeaponFolder = "Game/PickUpWeapons/";
    static constexpr const char* kMapLevelToggle = "UIInterface/Toggle_Map";
    static constexpr const char* kTips = "UIInterface/Common/Tips";
    static constexpr const char* kUIWindowPanel = "UIInterface/Common/UIWindowPanel";
    static constexpr const char* kMenuPlaneThings = "MenuPlaneThings/";
    static constexpr const char* kShopSelected = "ShopSelected";
    static constexpr const char* kShopNormal = "ShopNormal";
    static constexpr const char* kHeadSpriteRoot = "HeadSprite/";
    static constexpr const char* kUnknownHeadSprite = "UnKnown/Unknown";
    static constexpr const char* kHeadSpriteName = "HeadSprites/HeadSprite";
    static constexpr const char* kHeadSpriteFolder = "HeadSprite/HeadSprites/";
    static constexpr const char* kCountryFolder = "CountryCodeIcon/";
    static constexpr const char* kRankPicture = "LeaderBoard/Rank/Rank";
    static constexpr const char* kBoardTitleFolder = "LeaderBoard/LeaderBoardTitleImg/";
    static constexpr const char* kHeadShotTitle = "HeadShot";
    static constexpr const char* kKillTitle = "Kill";
    static constexpr const char* kMusicFolder = "Music/";
    static constexpr const char* kWeaponDescription = "WeaponDescription/WeaponDescription";
    static constexpr const char* kLevelPreload = "Game/Level/Preload";

    using PrefabPtr = std::shared_ptr<sf::Prefab>;
    using TexturePtr = std::shared_ptr<sf::Texture>;

    static ResourceManager& GetInstance();
    // The shared catalogue is GetInstance(); tests build their own to start with empty caches.
    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    std::vector<PrefabPtr> GetEnemyObjects() const;
    const std::vector<std::shared_ptr<sf::Asset>>& SkyBoxList();
    PrefabPtr GetParticleBlood() const;
    PrefabPtr HitGroundParticle();
    PrefabPtr GetPickUpWeaponItem(const std::string& itemName) const;
    PrefabPtr GetMapLevelToggle() const;
    PrefabPtr GetTips() const;
    PrefabPtr GetUIWindowPanelTemplate() const;
    PrefabPtr GetWindowTemplate(UIType type) const;
    TexturePtr GetMapAndShopBtnSprite(bool isSelected) const;
    // Index < 1 is the unknown avatar.
    TexturePtr GetHeadSprite(int headindex) const;
    // All avatars in name order, numbers compared by value (HeadSprite2 before HeadSprite10).
    std::vector<TexturePtr> GetHeadSprites() const;
    // Loads what the level preload list names (folders and single resources) into the cache, and
    // answers the cached pictures the world draws (those under the list's "worldPictures" paths).
    std::vector<TexturePtr> PreloadLevelContent() const;
    // How many avatars there are, without loading their pictures.
    int HeadSpriteCount() const;
    // Empty for a code that is not a plain name (codes come from the backend).
    TexturePtr GetPlayerCountryImg(const std::string& countryCode) const;
    const std::vector<std::string>& GetCountryCodeList();
    // The medal of the first three places; ranks outside 1..3 are clamped.
    TexturePtr GetLeaderBoardRankIMg(int rank) const;
    TexturePtr GetLeaderBoardTitleImg(bool isHeadShot) const;
    std::vector<std::shared_ptr<sf::AudioClip>> GetAllAudioClip() const;
    // Reads the weapon description table into GameConst's descriptions.
    void LoadWeaponMessageThings() const;
    // The same from a table's text (what LoadWeaponMessageThings reads from the resource).
    static void AddWeaponMessages(const std::string& tableText);

    std::string localUIPath = "UIInterface/";

private:
    PrefabPtr hitGroundParticle;
    std::vector<std::string> _countryCodeList;
    bool countryCodesLoaded = false;
    std::vector<std::shared_ptr<sf::Asset>> skyBoxList;
    bool skyBoxesLoaded = false;
};
