/*
 * Ties the player's controls, the scene's object pool and the weapon systems together for one
 * level. Awake looks the scene parts up by name and Start repeats the lookup for parts created
 * later, so code that uses a part first checks that it is there. CreateShootBullet takes an object
 * from the pool and either arms it as a bullet or throws it as a grenade. Pick-ups come from the
 * same pool, reach PickUpWeapon through the event bus and go back to the pool there. The look
 * pad's handlers capture this object, so OnDestroy has to take them off again.
 */
#include "game/session/GameManager.h"

#include <any>
#include <utility>

#include "game/ads/MirelAdsManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/CombatHooks.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/ResourceManager.h"
#include "game/session/GameController.h"
#include "game/session/SceneObjects.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/window/Input.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/WeaponHandler.h"
#include "platform/pool/SpawnPool.h"
#include "platform/touch/TouchJoystickButton.h"
#include "platform/touch/TouchLookPad.h"

sf::Ref<GameManager> GameManager::Instance;

// The framework grenade's own throw: its body leaves along the grenade's forward direction
// with the launch force as its speed change.
std::function<void(sf::GameObject*)> GameManager::throwGrenade = [](sf::GameObject* grenade) {
    auto* body = grenade->GetComponent<sf::Rigidbody>();
    auto* fuse = grenade->GetComponent<sf::fps::Grenade>();
    if (!body || !fuse) return;
    // A pooled body can keep the speed of its previous flight, which would add to the new throw,
    // so it is zeroed before the launch force is applied.
    body->SetVelocity(sf::Vector3(0, 0, 0));
    body->AddForce(grenade->transform().Forward() * fuse->launchForce, sf::ForceMode::VelocityChange);
};

namespace {
constexpr const char* kPickUpListenerName = "PickUpWeapon";

// Adding and removing the listener both build their callback here, so the two carry the same owner
// and name. OnDisable passes a null function, which means the match has to rest on that pair and
// not on the function.
EventCallback<sf::GameObject*, std::string, int> PickUpCallback(GameManager* self,
                                                               std::function<void(sf::GameObject*, std::string, int)> fn) {
    return EventCallback<sf::GameObject*, std::string, int>(self, kPickUpListenerName, std::move(fn));
}
}  // namespace

void GameManager::Awake() {
    Instance = this;
    InstallCombatHooks();
    FindSceneParts();
    HookLookPad();
}

// The fire flags follow the look pad: a touch that ends, leaves the pad or moves clears them.
void GameManager::HookLookPad() {
    auto* pad = _lookPad ? _lookPad->GetComponent<sf::touch::TouchLookPad>() : nullptr;
    // Called from both Awake and Start. The pad may only exist by the second call, and if the
    // first one already found it, hookedPad_ stops the handlers from being added twice.
    if (!pad || hookedPad_) return;
    hookedPad_ = pad;
    auto clear = [this] {
        _isPointDown = false;
        _isCanFire = false;
    };
    // The tokens are stored in the order down, up, exit, move. UnhookLookPad removes them by the
    // same indexes, so both places must change together.
    padTokens_[0] = pad->onPointerDown.Add([this](sf::PointerEventData&) { _isPointDown = true; });
    padTokens_[1] = pad->onPointerUp.Add([clear](sf::PointerEventData&) { clear(); });
    padTokens_[2] = pad->onPointerExit.Add([clear](sf::PointerEventData&) { clear(); });
    padTokens_[3] = pad->onMove.Add([clear](sf::Vector2) { clear(); });
}

void GameManager::UnhookLookPad() {
    // The pad is kept as a plain component reference and cast back here. An empty reference gives
    // null, and then there is nothing to detach from.
    auto* pad = dynamic_cast<sf::touch::TouchLookPad*>(hookedPad_.Get());
    if (!pad) return;
    pad->onPointerDown.Remove(padTokens_[0]);
    pad->onPointerUp.Remove(padTokens_[1]);
    pad->onPointerExit.Remove(padTokens_[2]);
    pad->onMove.Remove(padTokens_[3]);
    // Emptying the reference also lets HookLookPad attach to a pad again.
    hookedPad_.Reset();
}

// A finger that slides off the look pad or the fire button keeps aiming and firing.
void GameManager::KeepTouchOnSwipeOut() const {
    if (auto* pad = _lookPad ? _lookPad->GetComponent<sf::touch::TouchLookPad>() : nullptr) pad->enableSwipeOut = true;
    if (sf::GameObject* attack = session::FindSceneObject(kAttackName))
        if (auto* button = attack->GetComponent<sf::touch::TouchJoystickButton>()) button->enableSwipeOut = true;
}

// The scene's parts by their object names; a part the scene lacks stays empty.
void GameManager::FindSceneParts() {
    if (sf::GameObject* pool = session::FindSceneObject(kSpawnPoolName))
        _spawnPool = pool->GetComponent<sf::pool::SpawnPool>();
    _lookPad = session::FindSceneObject(kLookPadName);
    _joystick = session::FindSceneObject(kWalkControllerName);
    if (sf::GameObject* player = session::FindSceneObject(kPlayerName)) {
        _playerInput = player->GetComponent<sf::fps::MobileInput>();
        _weaponHandle = player->GetComponent<sf::fps::WeaponHandler>();
        _playerInventory = player->GetComponent<sf::fps::Inventory>();
    }
    // Unlike the parts above, these two keep a value they already hold, so a panel assigned
    // beforehand or found in Awake is not replaced when Start repeats the lookup.
    if (!_shopPlane) _shopPlane = session::FindSceneObject(kShopPanelName);
    if (!weaponChooseInGame) weaponChooseInGame = session::FindSceneObject(kWeaponChooserName);
}

void GameManager::OnEnable() {
    if (auto* ads = MirelAdsManager::GetInstance()) ads->ShowBanner();
    if (weaponChooseInGame) weaponChooseInGame->SetActive(false);
    if (AudioManager::instance) AudioManager::instance->StopPlayGameingMusic();
    // Paired with the removal in OnDisable, so a disabled manager gets no pick-ups and enabling it
    // again does not register a second listener.
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
        EventStringEnum::OnPickUpWeaponItem,
        PickUpCallback(this, [this](sf::GameObject* obj, std::string name, int index) {
            PickUpWeapon(obj, std::move(name), index);
        }));
}

void GameManager::Start() {
    // Parts created after this manager woke (the player, the controls) are found now.
    FindSceneParts();
    HookLookPad();
    KeepTouchOnSwipeOut();
    if (AudioManager::instance) AudioManager::instance->StopPlayGameingMusic();
}

void GameManager::OnDisable() {
    // The flag lives in a singleton and not in this component, so without the reset it would carry
    // over into the next level.
    GameConst::GetInstance().isGameEnd = false;
    // A trial lasts one level: until the next level hands its weapons out, nothing is lent.
    if (WeaponManager* weapons = WeaponManager::Instance.Get()) weapons->SetTryWeaponName("");
    EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(
        EventStringEnum::OnPickUpWeaponItem, PickUpCallback(this, nullptr));
    if (auto* ads = MirelAdsManager::FindInstance()) ads->HideBanner();
}

void GameManager::OnDestroy() {
    UnhookLookPad();
    // Cleared only while it still points here. If another manager has published itself in the
    // meantime, that one stays reachable.
    if (Instance.Get() == this) Instance.Reset();
}

sf::GameObject* GameManager::SpawnPool_Spawn(const std::string& templatePath, sf::Vector3 position,
                                             sf::Quaternion rotation) {
    // Without a pool the request is logged and null is returned, so callers must check the result
    // as CreateShootBullet does.
    if (!_spawnPool) {
        sf::log::Error("GameManager: no SpawnPool in this scene for " + templatePath);
        return nullptr;
    }
    sf::Transform* spawned = _spawnPool->Spawn(templatePath, position, rotation);
    return spawned ? spawned->gameObject() : nullptr;
}

sf::GameObject* GameManager::SpawnPool_Spawn(const std::string& templatePath) {
    if (!_spawnPool) return nullptr;
    sf::Transform* spawned = _spawnPool->Spawn(templatePath);
    return spawned ? spawned->gameObject() : nullptr;
}

// A null object or a scene without a pool makes this a no-op, so callers need no check of their
// own.
void GameManager::SpawnPool_DesSPawn(sf::GameObject* object) {
    if (object && _spawnPool) _spawnPool->Despawn(&object->transform());
}

sf::GameObject* GameManager::CreateShootBullet(const std::string& bulletTemplate, sf::Vector3 position,
                                               sf::Quaternion rotation, float damage) {
    sf::GameObject* shot = SpawnPool_Spawn(bulletTemplate, position, rotation);
    if (!shot) return nullptr;
    if (auto* bullet = shot->GetComponent<Bullet>()) {
        // The bullet may have been used before, so its old state is cleared first. Damage, source
        // and fire position are all set before Launch, which starts it with those values.
        bullet->Clear();
        bullet->Arm(damage);
        bullet->SetSource(&shot->transform());
        // When m79FirePosition is set, only the recorded firing point changes; the object stays at
        // the position it was spawned at.
        bullet->firePosition = m79FirePosition ? m79FirePosition->Position() : position;
        bullet->Launch();
    } else if (shot->GetComponent<sf::fps::Grenade>()) {
        ArchiveData& archive = ArchiveData::GetInstance();
        // Each grenade thrown comes off the stored stock at once, so a stock of 3 becomes 2.
        // Bullets do not touch the archive here.
        archive.SetGrenadeNum(archive.GetGrenadeNum() - 1);
        if (throwGrenade) throwGrenade(shot);
        StopPlayerAttack();
    }
    return shot;
}

// After a throw the attack stops and no new one starts for a while, so one press throws one.
void GameManager::StopPlayerAttack() {
    if (!_weaponHandle || !_weaponHandle->hub()) return;
    _weaponHandle->hub()->Attack.Disallow(kGrenadeAttackBlock, true);
}

void GameManager::AddWeaponUnits(const WeaponItem& wi, int num) {
    // A weapon with an empty bulletType has no units to add and is skipped.
    if (_playerInventory && !wi.bulletType.empty()) _playerInventory->AddUnits(wi.bulletType, num);
}

void GameManager::CreatePickUpWeaponItem(sf::Vector3 position, std::string weaponName) {
    // No drop once the last enemy is down: with 10 enemies and 10 deaths the remainder is 0 and
    // nothing is created. With no live controller the test is passed over and the item still
    // appears.
    if (GameController* controller = GameController::instance.Get(); controller && controller->GetRemainEnemy() <= 0)
        return;
    auto prefab = ResourceManager::GetInstance().GetPickUpWeaponItem(weaponName);
    if (!prefab || !_spawnPool) {
        sf::log::Warning("GameManager: no pick-up for " + weaponName);
        return;
    }
    sf::Transform* item = _spawnPool->Spawn(prefab, position + sf::Vector3(0, kPickUpLift, 0), sf::Quaternion(1, 0, 0, 0));
    // A reused pool item can come back with a different scale, so it is set to full size each
    // time.
    if (item) item->SetLocalScale(sf::Vector3(1, 1, 1));
}

// A picked-up weapon is held for the rest of the level only; ownership stays as it was.
void GameManager::PickUpWeapon(sf::GameObject* obj, std::string weaponName, int weaponIndex) {
    WeaponManager* manager = WeaponManager::Instance.Get();
    // weaponIndex is a position in the manager's weapon list, so it is checked against both ends
    // before use.
    if (manager && weaponIndex >= 0 && weaponIndex < static_cast<int>(manager->weapons.size()) && _weaponHandle) {
        if (sf::fps::PlayerEventHandler* hub = _weaponHandle->hub()) {
            // The item is added before the switch, because the player has to hold a weapon before
            // it can be selected by name.
            hub->AddItem.Try(manager->weapons[weaponIndex].DisplayName(), 1);
            hub->SetWeaponByName.Try(weaponName);
        }
    }
    // Placed after the checks and not inside them, so the item leaves the scene even when the
    // index is out of range or there is no weapon handler.
    SpawnPool_DesSPawn(obj);
}

void GameManager::OnClickBuyBtn() {
    // Tested before time is stopped: freezing the level with no panel to open would leave the
    // player nothing to resume it from.
    if (!_shopPlane) {
        sf::log::Info("GameManager: no shop panel in this scene; the game keeps running");
        return;
    }
    sf::Time::SetTimeScale(0.0f);
    _shopPlane->SetActive(true);
}

void GameManager::ShowWeaponChooseInGame(bool isShow) {
    if (auto* ads = MirelAdsManager::GetInstance()) ads->ShowNative();
    // Stored before the chooser is checked, so the flag follows the last request even in a scene
    // without one.
    isShowWeaponChoosePlane = isShow;
    if (!weaponChooseInGame) {
        sf::log::Info("GameManager: no weapon chooser in this scene");
        return;
    }
    weaponChooseInGame->SetActive(isShow);
    if (refreshWeaponChooser) refreshWeaponChooser(isShow);
}

void GameManager::Update() {
    if (!GameConfig::isDebuged || !sf::Input::GetKeyDown(kDebugKey)) return;
    WeaponManager* manager = WeaponManager::Instance.Get();
    // The list must reach past the debug index: with index 5, a list of 5 weapons returns here and
    // one of 6 goes on.
    if (!_weaponHandle || !_playerInventory || !manager || manager->weapons.size() <= kDebugWeaponIndex) return;
    const WeaponItem& wi = manager->weapons[kDebugWeaponIndex];
    sf::log::Info("Debug: player units " + std::to_string(_playerInventory->GetUnitCount(wi.bulletType)));
    _playerInventory->AddItem(wi.DisplayName(), 1);
}
