// The bot in a small walled yard: a floor, a wall that can stand between the player and a
// dummy soldier (health and two bone colliders), and the player of the first-person framework
// with one automatic rifle. Shots are counted at the shooter's projectile factory, which every
// shot of the player goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/ViewGeometry.h"
#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/FpsComponents.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Layers.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "support/EngineFixture.h"

namespace {

using namespace sf;

constexpr const char* kRifle = "TestRifle";
constexpr const char* kRifleUnit = "RifleBullet";
constexpr int kClip = 30;

struct Shot {
    Vector3 position;
    Vector3 direction;
    std::string templatePath;
};

class BotTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::Seed(7);
        shots.clear();
        fps::MobileInput::ResetTables();
        fps::WeaponHandler::onLevelStart = nullptr;
        fps::Shooter::projectileFactory = [this](const fps::ProjectileRequest& r) {
            shots.push_back({r.position, r.rotation * vec::Forward, r.templatePath});
            return nullptr;
        };
        Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    }
    void TearDown() override {
        fps::Shooter::projectileFactory = nullptr;
        EngineTest::TearDown();
        fps::MobileInput::ResetTables();
    }

    GameObject* Box(const char* name, Vector3 at, Vector3 size) {
        GameObject* o = CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    // A dummy soldier: health on the root, a chest and a head bone on the enemy layer.
    GameObject* Enemy(Vector3 feet) {
        GameObject* root = CreateObject("Soldier");
        root->SetTag("Enemy");
        root->transform().SetPosition(feet);
        root->AddComponent<Health>();
        Bone(root, ragdoll::Chest, {0, 1.3f, 0}, {0.5f, 0.6f, 0.3f});
        Bone(root, ragdoll::Head, {0, 1.75f, 0}, {0.25f, 0.25f, 0.25f});
        return root;
    }
    void Bone(GameObject* root, int part, Vector3 local, Vector3 size) {
        GameObject* bone = CreateObject("Bone", &root->transform());
        bone->SetLayer(fps::Layers::Enemy);
        bone->transform().SetLocalPosition(local);
        bone->AddComponent<BoxCollider>()->size = size;
        bone->AddComponent<ragdoll::BodyPartMarker>()->bodyPart = part;
    }

    // The framework's player facing +Z with one rifle (and the game's own weapons named, each
    // with its spare rounds); the bot plays it.
    void Player(int loaded, int spare, fps::FiringType firing = fps::FiringType::Automatic,
                const std::vector<std::pair<std::string, int>>& gameWeapons = {}) {
        player = CreateObject(fps::kPlayerObjectName);
        player->transform().SetPosition({0, 0.05f, 0});
        hub = &fps::PlayerEventHandler::Of(*player);
        body = player->AddComponent<fps::FirstPersonController>();
        player->AddComponent<fps::Inventory>();
        player->AddComponent<fps::PlayerDamageHandler>();
        player->AddComponent<fps::MobileInput>();
        handler = player->AddComponent<fps::WeaponHandler>();
        GameObject* rifle = CreateObject(kRifle, body->CameraTransform());
        auto* weapon = rifle->AddComponent<fps::Weapon>();
        weapon->itemName = kRifle;
        weapon->unitType = kRifleUnit;
        weapon->wieldTime = 0.1f;
        auto* shooter = rifle->AddComponent<fps::Shooter>();
        shooter->firingType = firing;
        shooter->fireRate = 8.0f;
        shooter->recoilPitch = 0.5f;
        reloader = rifle->AddComponent<fps::Reloader>();
        reloader->clipSize = kClip;
        reloader->loaded = loaded;
        reloader->reloadTime = 0.5f;
        reloader->autoReload = false;  // only the bot's reload button may reload
        static const bool fpsComponents = (fps::RegisterFpsComponents(), true);  // the game's weapon templates
        (void)fpsComponents;
        for (const auto& [name, rounds] : gameWeapons)
            Instantiate(*Resources::Load<Prefab>("Game/Weapons/" + name), body->CameraTransform());
        Frames(1);
        auto* inventory = player->GetComponent<fps::Inventory>();
        inventory->AddUnits(kRifleUnit, spare);
        inventory->AddItem(kRifle, 1);
        for (const auto& [name, rounds] : gameWeapons) {
            for (fps::Weapon* w : handler->Weapons())
                if (w->itemName == name) inventory->AddUnits(w->unitType, rounds);
            inventory->AddItem(name, 1);
        }
        autoplay::AttachBot(player);
    }

    float Yaw() const { return YawOf(body->CameraTransform()->Forward()); }

    // Shots whose ray reaches the soldier's bones first.
    int ShotsHitting(const GameObject* enemy) const {
        int hits = 0;
        for (const Shot& s : shots) {
            RaycastHit hit;
            if (!Physics::Raycast(s.position, s.direction, hit, 100.0f, fps::kPlayerShotMask)) continue;
            for (const Transform* t = hit.transform(); t; t = t->Parent())
                if (t == &enemy->transform()) ++hits;
        }
        return hits;
    }

    int ShotsOf(const std::string& templatePath) const {
        return static_cast<int>(std::count_if(shots.begin(), shots.end(),
                                              [&](const Shot& s) { return s.templatePath == templatePath; }));
    }
    std::string Wielded() const { return handler->Current() ? handler->Current()->itemName : ""; }

    std::vector<Shot> shots;
    GameObject* player = nullptr;
    fps::PlayerEventHandler* hub = nullptr;
    fps::FirstPersonController* body = nullptr;
    fps::WeaponHandler* handler = nullptr;
    fps::Reloader* reloader = nullptr;
};

// The same soldier 13 m away, 22 degrees to the right, with and without a wall in between;
// a semi-automatic weapon needs a tap per shot, an automatic one is held.
TEST_F(BotTest, TurnsTowardAndShootsOnlyASoldierItCanSee) {
    struct Case {
        bool wall;
        fps::FiringType firing;
        const char* name;
    };
    const Case cases[] = {{false, fps::FiringType::Automatic, "automatic, in the open"},
                          {false, fps::FiringType::Semi, "semi-automatic, in the open"},
                          {true, fps::FiringType::Automatic, "behind a wall"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.wall) Box("Wall", {0, 2, 6}, {20, 4, 0.5f});
        GameObject* soldier = Enemy({5, 0, 12});
        Player(kClip, 60, c.firing);
        const float towardSoldier = YawOf(Vector3(5, 0, 12));
        Frames(200);
        if (c.wall) {
            EXPECT_TRUE(shots.empty());
            EXPECT_LT(std::abs(Yaw()), 3.0f) << "turned toward a soldier it never saw";
            EXPECT_FALSE(hub->Attack.Active());
        } else {
            EXPECT_LT(std::abs(autoplay::DeltaAngle(Yaw(), towardSoldier)), 5.0f);
            EXPECT_GE(ShotsHitting(soldier), 3);
            EXPECT_GE(player->GetComponent<autoplay::Bot>()->sight().Targets().size(), 1u);
        }
        TearDown();
    }
}

// A human needs a moment: no shot before the shortest reaction time, and the view never turns
// faster than the thumb's limit, however far the target is to the side.
TEST_F(BotTest, ReactsAfterADelayAndTurnsAtABoundedRate) {
    Enemy({8, 0, 9});  // 42 degrees right: near the view's edge
    Player(kClip, 60);
    auto* bot = player->GetComponent<autoplay::Bot>();
    bot->tuning.maxTurnRate = 90.0f;
    const float dt = 0.02f;
    float previous = Yaw(), largest = 0.0f, turned = 0.0f;
    int framesBeforeFirstShot = -1;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1, dt);
        const float step = std::abs(autoplay::DeltaAngle(previous, Yaw()));
        largest = std::max(largest, step);
        turned += step;
        previous = Yaw();
        if (framesBeforeFirstShot < 0 && !shots.empty()) framesBeforeFirstShot = frame;
    }
    EXPECT_GT(turned, 30.0f);
    EXPECT_LE(largest, 90.0f * dt + 0.01f);
    ASSERT_GE(framesBeforeFirstShot, 0);
    EXPECT_GE(framesBeforeFirstShot * dt, bot->tuning.reactionMin);
}

TEST_F(BotTest, ReloadsAnEmptyClipThroughTheReloadButton) {
    Player(0, 45);
    Frames(60);
    EXPECT_GE(hub->Reload.StartCount(), 1u);
    EXPECT_EQ(reloader->loaded, kClip);
    EXPECT_EQ(player->GetComponent<fps::Inventory>()->GetUnitCount(kRifleUnit), 15);
}

// The shop's launchers, as the game makes them: the bot knows them by the blast their shot sets
// off, takes one out against a soldier well away and fires it, and at a soldier inside the blast
// fights with the rifle instead.
TEST_F(BotTest, FiresALauncherOnlyWhereItsBlastCannotReachTheBot) {
    struct Case {
        const char* launcher;
        const char* round;
        Vector3 soldier;
        bool launches;
        const char* name;
    };
    const Case cases[] = {
        {"M79", "Game/Bullets/M79Round", {3, 0, 22}, true, "grenade launcher, soldier 22 m away"},
        {"RPG", "Game/Bullets/RPGRocket", {3, 0, 22}, true, "rocket launcher, soldier 22 m away"},
        {"RPG", "Game/Bullets/RPGRocket", {1, 0, 4}, false, "rocket launcher, soldier 4 m away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Enemy(c.soldier);
        Player(kClip, 60, fps::FiringType::Automatic, {{c.launcher, 12}});
        Frames(300);
        const int launched = ShotsOf(c.round);
        if (c.launches) {
            EXPECT_EQ(Wielded(), c.launcher);
            EXPECT_GE(launched, 1);
        } else {
            EXPECT_EQ(launched, 0);
            EXPECT_EQ(Wielded(), kRifle);
            EXPECT_GE(static_cast<int>(shots.size()) - launched, 3) << "the rifle fights instead";
        }
        TearDown();
    }
}

// The bot's thumbs answer the input's own tables and chains, and leave them when it stops.
TEST_F(BotTest, PlaysThroughTheTouchTablesOnly) {
    Player(kClip, 0);
    const size_t before = fps::MobileInput::HeldButtons().ChainLength(fps::buttons::kAttack);
    EXPECT_GE(before, 1u);
    EXPECT_FALSE(fps::MobileInput::LookAxes().Empty());
    EXPECT_TRUE(fps::MobileInput::FingersDown() || (Frames(1), fps::MobileInput::FingersDown()));
    player->GetComponent<autoplay::Bot>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(fps::MobileInput::HeldButtons().ChainLength(fps::buttons::kAttack), before - 1);
    EXPECT_TRUE(fps::MobileInput::LookAxes().Empty());
    EXPECT_FALSE(fps::MobileInput::FingersDown());
}

}  // namespace
