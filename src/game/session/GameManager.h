#pragma once
// The player's arsenal inside a level: creates bullets and grenades from the scene's pool,
// counts the level's kills and headshots, drops and collects weapon pick-ups, and opens the
// in-level shop and weapon chooser. One per map scene, published in GameManager::Instance.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
namespace pool {
class SpawnPool;
}
namespace fps {
class Inventory;
class MobileInput;
class PlayerEventHandler;
class WeaponHandler;
}  // namespace fps
}  // namespace sf

struct WeaponItem;

class GameManager : public sf::Component {
public:
    static constexpr const char* kSpawnPoolName = "SpawnPool";
    static constexpr const char* kLookPadName = "LookPad";
    static constexpr const char* kPlayerName = "Player";
    static constexpr const char* kWalkControllerName = "WalkController";
    static constexpr const char* kAttackName = "Attack";
    static constexpr const char* kShopPanelName = "ShopPlane";
    static constexpr const char* kWeaponChooserName = "WeaponChooseInGame";
    static constexpr float kGrenadeAttackBlock = 2.0f;
    static constexpr float kPickUpLift = 0.7f;
    // The weapon the debug key hands out (list position).
    static constexpr int kDebugWeaponIndex = 5;
    static constexpr const char* kDebugKey = "tab";

    // The live manager; empty outside a level.
    static sf::Ref<GameManager> Instance;
    // Throws a grenade that the factory has just placed; the combat code installs its own throw.
    // The default gives the framework grenade's body its launch force along the grenade's forward.
    static std::function<void(sf::GameObject* grenade)> throwGrenade;
    // Shows or hides the in-level chooser and refreshes its list; the chooser installs it.
    static inline std::function<void(bool isShow)> refreshWeaponChooser;

    // --- the factory and the pool ---
    sf::GameObject* CreateShootBullet(const std::string& bulletTemplate, sf::Vector3 position, sf::Quaternion rotation,
                                      float damage);
    sf::GameObject* SpawnPool_Spawn(const std::string& templatePath, sf::Vector3 position, sf::Quaternion rotation);
    sf::GameObject* SpawnPool_Spawn(const std::string& templatePath);
    void SpawnPool_DesSPawn(sf::GameObject* object);

    // --- weapons ---
    void AddWeaponUnits(const WeaponItem& wi, int num);
    void CreatePickUpWeaponItem(sf::Vector3 position, std::string weaponName);
    void PickUpWeapon(sf::GameObject* obj, std::string weaponName, int weaponIndex);

    // --- interface ---
    void OnClickBuyBtn();
    void ShowWeaponChooseInGame(bool isShow);

    sf::pool::SpawnPool* Pool() const { return _spawnPool.Get(); }
    sf::fps::WeaponHandler* WeaponHandle() const { return _weaponHandle.Get(); }
    sf::fps::Inventory* PlayerInventory() const { return _playerInventory.Get(); }

    sf::Ref<sf::pool::SpawnPool> _spawnPool;
    sf::Ref<sf::GameObject> _lookPad;
    sf::Ref<sf::fps::MobileInput> _playerInput;
    sf::Ref<sf::GameObject> _joystick;
    sf::Ref<sf::fps::WeaponHandler> _weaponHandle;
    sf::Ref<sf::fps::Inventory> _playerInventory;
    bool _isPointDown = false;
    bool _isCanFire = false;
    bool isShowWeaponChoosePlane = false;
    sf::Ref<sf::GameObject> weaponChooseInGame;
    sf::Ref<sf::GameObject> _shopPlane;
    sf::Ref<sf::Transform> m79FirePosition;
    int killEnemyNum = 0;
    int headShotNum = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindSceneParts();
    void HookLookPad();
    void UnhookLookPad();
    void KeepTouchOnSwipeOut() const;
    void OnPickUpWeaponItem(sf::GameObject* obj, std::string weaponName, int weaponIndex);
    void StopPlayerAttack();

    sf::Ref<sf::Component> hookedPad_;
    std::uint64_t padTokens_[4] = {};
};
