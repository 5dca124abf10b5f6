#pragma once
// A small level for the combat tests: the level's pool, GameManager (which installs the combat
// hooks) and the utility object, plus walls, enemies with a real eleven-bone rig and Health,
// and a player with the framework's damage handler. Test-only templates are written into a
// temporary content folder searched before the game's own.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/GameUtility.h"
#include "game/session/GameManager.h"
#include "game/session/Health.h"
#include "game/session/LevelComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioComponents.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/RenderComponents.h"
#include "platform/engine/store/Prefs.h"
#include "platform/fps/FpsComponents.h"
#include "platform/fps/FpsVolume.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/pool/SpawnPool.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollComponents.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigBuilder.h"
#include "platform/soldier/SoldierComponents.h"
#include "support/EngineFixture.h"

namespace combattest {

inline constexpr int kFramesPerSecond = 50;

class CombatScene : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterOnce();
        sf::Prefs::Open(data.path());
        sf::Random::Seed(11);
        sf::fps::GlobalEvents::Instance().Clear();
        sf::fps::FpsVolume::Reset();
        savedDirs = sf::Resources::ContentDirs();
        std::vector<std::string> dirs{templates.path()};
        dirs.insert(dirs.end(), savedDirs.begin(), savedDirs.end());
        sf::Resources::SetContentDirs(dirs);
        sf::Resources::ClearCache();

        sf::GameObject* systems = sf::CreateObject("LevelSystems");
        sf::CreateObject(sf::pool::kSpawnPoolObjectName, &systems->transform())->AddComponent<sf::pool::SpawnPool>();
        systems->AddComponent<GameUtility>();
        manager = systems->AddComponent<GameManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::Resources::SetContentDirs(savedDirs);
        sf::Resources::ClearCache();
        sf::fps::GlobalEvents::Instance().Clear();
        sf::Prefs::Close();
    }

    static void RegisterOnce() {
        static bool done = false;
        if (done) return;
        done = true;
        sf::RegisterPhysicsComponents();
        sf::RegisterNavComponents();
        sf::RegisterAudioComponents();
        sf::RegisterRenderComponents();
        sf::pool::RegisterPoolComponents();
        sf::ragdoll::RegisterRagdollComponents();
        sf::fps::RegisterFpsComponents();
        sf::soldier::RegisterSoldierComponents();
        RegisterLevelComponents();
    }

    // A template only this test knows, at "Test/<name>".
    std::string WriteTemplate(const std::string& name, const nlohmann::json& node) {
        std::filesystem::create_directories(templates.path() + "/Test");
        std::ofstream(templates.path() + "/Test/" + name + ".json") << node.dump();
        return "Test/" + name;
    }

    // A bullet template from the game's player bullet with some fields changed.
    std::string BulletVariant(const std::string& name, const nlohmann::json& overrides) {
        std::ifstream in(sf::Resources::Locate("Game/Bullets/PlayerBullet"));
        nlohmann::json node = nlohmann::json::parse(in);
        for (auto& component : node["components"])
            if (component["type"] == "Bullet") component.update(overrides);
        node["name"] = name;
        return WriteTemplate(name, node);
    }

    sf::GameObject* Wall(const char* name, const sf::Vector3& centre, const sf::Vector3& size,
                         const char* tag = "Untagged") {
        sf::GameObject* wall = sf::CreateObject(name);
        wall->SetTag(tag);
        wall->transform().SetPosition(centre);
        wall->AddComponent<sf::BoxCollider>()->size = size;
        return wall;
    }

    // An enemy as the templates build one: a movement capsule tagged "Enemy" on the enemy layer
    // around an eleven-bone rig on the rig's bone layer, and Health.
    Health* Enemy(const sf::Vector3& at, float health, const sf::ragdoll::RigSettings& rig = BoneLayer()) {
        sf::GameObject* root = sf::CreateObject("Soldier");
        root->SetTag("Enemy");
        root->SetLayer(sf::fps::Layers::Enemy);
        root->transform().SetPosition(at);
        root->transform().SetRotation(sf::Euler(0, 180, 0));  // facing the shooter at the origin
        auto* capsule = root->AddComponent<sf::CapsuleCollider>();
        capsule->radius = 0.45f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        root->AddComponent<sf::Rigidbody>()->SetIsKinematic(true);
        sf::ragdoll::BuildHumanoidRig(root, rig);
        auto* h = root->AddComponent<Health>();
        h->SetHP(health);
        return h;
    }
    static sf::ragdoll::RigSettings BoneLayer() { return {}; }
    static sf::ragdoll::BodyPartMarker* Bone(Health* enemy, int part) {
        return enemy->GetComponent<sf::ragdoll::RagdollController>()->Bone(part);
    }
    static sf::Vector3 BonePosition(Health* enemy, int part) {
        return Bone(enemy, part)->collider()->bounds().center;
    }

    // A player object named "Player" with the framework's damage handler and one body-part
    // collider (tagged "Player", as the player's own colliders are).
    sf::fps::PlayerDamageHandler* Player(const sf::Vector3& at) {
        sf::GameObject* player = sf::CreateObject("Player");
        player->SetTag("Player");
        player->transform().SetPosition(at);
        auto* handler = player->AddComponent<sf::fps::PlayerDamageHandler>();
        sf::GameObject* body = sf::CreateObject("Body", &player->transform());
        body->SetTag("Player");
        body->transform().SetLocalPosition({0, 1.0f, 0});
        auto* capsule = body->AddComponent<sf::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        body->AddComponent<sf::ragdoll::BodyPartMarker>()->bodyPart = 1;
        return handler;
    }

    sf::GameObject* Shoot(const std::string& bulletTemplate, const sf::Vector3& from, const sf::Vector3& at,
                          float damage) {
        return manager->CreateShootBullet(bulletTemplate, from, sf::LookRotation(glm::normalize(at - from)), damage);
    }

    // Active objects of that name (pooled effects, shells, explosions).
    static int Active(const std::string& name) {
        int n = 0;
        for (const auto& o : sf::Engine::Get().Objects())
            if (o->Name() == name && o->ActiveInHierarchy() && !o->IsDestroying()) ++n;
        return n;
    }
    static sf::GameObject* FirstActive(const std::string& name) {
        for (const auto& o : sf::Engine::Get().Objects())
            if (o->Name() == name && o->ActiveInHierarchy() && !o->IsDestroying()) return o.get();
        return nullptr;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    sftest::TempDir data;
    sftest::TempDir templates;
    std::vector<std::string> savedDirs;
    GameManager* manager = nullptr;
};

}  // namespace combattest
