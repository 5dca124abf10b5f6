/*
 * Provides the fixture on which the framework's tests build their scenes in code. MakePlayer has
 * to come first: it fills the pointers that the tests read, and AddGun hangs its gun under the
 * camera of that player. AddGun only puts the weapon in the scene; the item reaches the player
 * through GiveAtLevelStart, which stores a hook that the weapon handler calls later. Set that hook
 * before the first frame runs.
 */
#pragma once
// Small first-person scenes for the framework's tests: a floor, a player with the framework's
// parts, weapons under its camera. Every static hook of the framework starts empty.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsScene.h"
#include "platform/fps/Explosion.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/FpsVolume.h"
#include "platform/fps/GlobalPause.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/ShellEjector.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"
#include "support/EngineFixture.h"

namespace fpstest {

// These hooks are static and often hold lambdas that refer to a test's local variables. A new
// static hook belongs in this list, or it carries over into the next test. Key bindings are not
// reset here; tests that rebind keys do it themselves.
inline void ResetFrameworkHooks() {
    sf::fps::Shooter::projectileFactory = nullptr;
    sf::fps::ShellEjector::casingFactory = nullptr;
    sf::fps::WeaponHandler::onLevelStart = nullptr;
    sf::fps::MeleeAttack::onImpact = nullptr;
    sf::fps::Grenade::onRemove = nullptr;
    sf::fps::Explosion::onDamageRoot = nullptr;
    sf::fps::PlayerDamageHandler::onHurt.Clear();
    sf::fps::MobileInput::ResetTables();
    sf::fps::FpsVolume::Reset();
    sf::fps::GlobalPause::Reset();
}

class FpsTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        sftest::EngineTest::SetUp();
        ResetFrameworkHooks();
    }
    void TearDown() override {
        sftest::EngineTest::TearDown();
        // Emptied a second time after the test, so that a following test on another fixture does
        // not inherit these hooks either.
        ResetFrameworkHooks();
    }

    // The player with every part of the framework, feet at `feet`, looking along +Z.
    sf::GameObject* MakePlayer(const sf::Vector3& feet = {0, 0, 0}, bool withInput = false) {
        sf::GameObject* p = sf::CreateObject(sf::fps::kPlayerObjectName);
        p->transform().SetPosition(feet);
        p->AddComponent<sf::fps::PlayerEventHandler>();
        body = p->AddComponent<sf::fps::FirstPersonController>();
        inventory = p->AddComponent<sf::fps::Inventory>();
        health = p->AddComponent<sf::fps::PlayerDamageHandler>();
        weapons = p->AddComponent<sf::fps::WeaponHandler>();
        // Without this component input stays null and the test drives the player itself, by
        // setting hub->InputMove and the other hub members.
        if (withInput) input = p->AddComponent<sf::fps::MobileInput>();
        hub = p->GetComponent<sf::fps::PlayerEventHandler>();
        return p;
    }

    // A firearm under the camera: its item is `itemName`, its rounds `unitType`.
    sf::GameObject* AddGun(const std::string& itemName, const std::string& unitType, int clipSize = 5,
                           int projectileCount = 1) {
        // Needs the player's camera, so MakePlayer must have run. The object and the item share
        // one name.
        sf::GameObject* gun = sf::CreateObject(itemName, body->CameraTransform());
        auto* weapon = gun->AddComponent<sf::fps::Weapon>();
        weapon->itemName = itemName;
        weapon->unitType = unitType;
        // No time to draw the weapon, so a test can fire without waiting for it.
        weapon->wieldTime = 0.0f;
        auto* shooter = gun->AddComponent<sf::fps::Shooter>();
        shooter->projectileCount = projectileCount;
        shooter->projectileTemplate = "Game/Bullet/" + itemName;
        auto* reloader = gun->AddComponent<sf::fps::Reloader>();
        reloader->clipSize = clipSize;
        // The gun starts with a full clip: with the default of 5, one shot leaves 4 loaded.
        reloader->loaded = clipSize;
        reloader->reloadTime = 0.5f;
        return gun;
    }

    // What the game does at level start: hand out these items.
    void GiveAtLevelStart(std::vector<std::pair<std::string, int>> items) {
        // The list is captured by value because the hook runs after this function has returned. A
        // second call replaces the first list and does not add to it.
        sf::fps::WeaponHandler::onLevelStart = [items](sf::fps::WeaponHandler& handler) {
            for (const auto& [name, amount] : items) handler.hub()->AddItem.Try(name, amount);
        };
    }

    // Plain pointers to components that belong to the scene; nothing here deletes them. They are
    // null before MakePlayer, and a second call points them at the newer player.
    sf::fps::FirstPersonController* body = nullptr;
    sf::fps::Inventory* inventory = nullptr;
    sf::fps::PlayerDamageHandler* health = nullptr;
    sf::fps::WeaponHandler* weapons = nullptr;
    sf::fps::MobileInput* input = nullptr;
    sf::fps::PlayerEventHandler* hub = nullptr;
};

}  // namespace fpstest
