// Grenades and explosions: once per root object, line of sight, pushes, the game's hook, the fuse.
#include <gtest/gtest.h>

#include <algorithm>

#include "FpsScene.h"
#include <filesystem>
#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/fps/FpsComponents.h"

namespace {

using sf::Vector3;

// Builds targets and blasts for the tests below. A blast goes off when frames run and not when it
// is created, so a test can still change the returned component before its first Frames call.
class ExplosionTest : public fpstest::FpsTest {
protected:
    // A target with its handler on the root and a collider on each of `parts` children.
    sf::fps::DamageHandler* MakeTarget(const std::string& name, const Vector3& at, int parts) {
        sf::GameObject* root = sf::CreateObject(name);
        root->transform().SetPosition(at);
        auto* handler = root->AddComponent<sf::fps::DamageHandler>();
        // With 1000 health no blast of 100 comes near killing a target, so the damage taken can be
        // read as 1000 minus the health left.
        handler->maxHealth = handler->currentHealth = 1000.0f;
        for (int i = 0; i < parts; ++i) {
            sf::GameObject* part = sf::CreateObject(name + "Part" + std::to_string(i), &root->transform());
            // The parts are stacked 0.3 apart with a radius of 0.2, so neighbours overlap. Three
            // parts sit at heights 0, 0.3 and 0.6, all within reach of a blast beside the root.
            part->transform().SetLocalPosition({0, 0.3f * i, 0});
            part->AddComponent<sf::SphereCollider>()->radius = 0.2f;
        }
        return handler;
    }
    // The radius of 5 decides which targets are in reach: those at 1 and 3 are hit, the one at 20
    // is not. Damage is the full amount before distance reduces it.
    sf::fps::Explosion* Blast(const Vector3& at, bool multipleHits = false) {
        sf::GameObject* o = sf::CreateObject("Explosion");
        o->transform().SetPosition(at);
        auto* e = o->AddComponent<sf::fps::Explosion>();
        e->radius = 5.0f;
        e->damage = 100.0f;
        e->allowMultipleHitsPerRoot = multipleHits;
        return e;
    }
};

// The bounds tell one hit from several: a single hit takes more than 60 and at most 100, so a
// second one on the same handler would push the loss past 100.
TEST_F(ExplosionTest, DamagesEachHandlerOnceEvenWithSeveralColliders) {
    auto* near = MakeTarget("Soldier", {1, 0, 0}, 3);
    auto* far = MakeTarget("Crate", {0, 0, 3}, 1);
    auto* outside = MakeTarget("Far", {0, 0, 20}, 2);
    std::vector<std::string> hookedRoots;
    // The hook runs once for each root that is hit, and not for the one out of range. It receives
    // the unreduced 100, while the handlers lose less with distance.
    sf::fps::Explosion::onDamageRoot = [&](sf::fps::Explosion&, sf::GameObject* root, sf::Collider&, float damage) {
        hookedRoots.push_back(root->Name());
        EXPECT_FLOAT_EQ(damage, 100.0f) << "the hook gets the full damage";
    };
    Blast({0, 0, 0});
    Frames(1);
    const float nearLoss = 1000.0f - near->Health();
    EXPECT_GT(nearLoss, 60.0f);
    EXPECT_LE(nearLoss, 100.0f) << "hit once, not once per collider";
    EXPECT_LT(1000.0f - far->Health(), nearLoss) << "less damage further away";
    EXPECT_GT(1000.0f - far->Health(), 0.0f);
    EXPECT_FLOAT_EQ(outside->Health(), 1000.0f);
    // Sorted because the order in which the blast finds its roots is not part of what is tested.
    std::sort(hookedRoots.begin(), hookedRoots.end());
    EXPECT_EQ(hookedRoots, (std::vector<std::string>{"Crate", "Soldier"}));

    Frames(5);
    EXPECT_FLOAT_EQ(1000.0f - near->Health(), nearLoss) << "an explosion goes off once";
}

// One hit takes at most 100, so a loss above 150 can only come from several of the three colliders
// being counted.
TEST_F(ExplosionTest, AllowingMultipleHitsHurtsOncePerCollider) {
    auto* target = MakeTarget("Soldier", {1, 0, 0}, 3);
    Blast({0, 0, 0}, true);
    Frames(1);
    EXPECT_GT(1000.0f - target->Health(), 150.0f);
}

TEST_F(ExplosionTest, LineOfSightKeepsTargetsBehindCoverSafe) {
    auto* hidden = MakeTarget("Hidden", {0, 0, 3}, 1);
    auto* open = MakeTarget("Open", {3, 0, 0}, 1);
    // The wall fills z from 1.35 to 1.65 and x from -1 to 1, so it cuts the line to Hidden at z =
    // 3. The line to Open runs along x and never meets it.
    sftest::MakeBox("Wall", {0, 0, 1.5f}, {2, 3, 0.3f});
    Blast({0, 0, 0})->requireLineOfSight = true;
    Frames(1);
    EXPECT_FLOAT_EQ(hidden->Health(), 1000.0f);
    EXPECT_LT(open->Health(), 1000.0f);
}

TEST_F(ExplosionTest, PushesBodiesAndCreditsItsSource) {
    sf::Rigidbody* crate = sftest::MakeCrate("Crate", {2, 0.5f, 0}, 0.5f);
    // Without gravity the crate stays level with the blast, and the speed measured along x comes
    // from the push.
    crate->SetUseGravity(false);
    auto* handler = crate->gameObject()->AddComponent<sf::fps::DamageHandler>();
    sf::Transform* credited = nullptr;
    handler->onDamaged.Add([&](sf::fps::DamageHandler&, const sf::fps::DamageRecord& r) { credited = r.source; });
    sf::GameObject* thrower = sf::CreateObject("Thrower");
    Blast({0, 0.5f, 0})->SetSource(&thrower->transform());
    Frames(3);
    EXPECT_GT(crate->velocity().x, 0.1f);
    EXPECT_EQ(credited, &thrower->transform());
}

TEST_F(ExplosionTest, RemovesItselfAfterItsLifeTime) {
    // At 50 frames a second, 10 frames are 0.2 s and the object is still there; after 30 frames,
    // 0.6 s, the life time of 0.5 s is over.
    Blast({0, 0, 0})->lifeTime = 0.5f;
    Frames(10);
    EXPECT_NE(sf::Find("Explosion"), nullptr);
    Frames(20);
    EXPECT_EQ(sf::Find("Explosion"), nullptr);
}

// Follows the whole chain: the fuse runs out, the grenade creates its explosion from a template
// file, and the damage record names the thrower.
TEST_F(ExplosionTest, AGrenadeExplodesWhenItsFuseBurnsDownCreditingItsThrower) {
    // The template names its component by the string "Explosion", which can be turned into a
    // component only once the framework's types are registered.
    sf::fps::RegisterFpsComponents();
    sftest::TempDir content;
    std::filesystem::create_directories(content.file("Test"));
    std::ofstream(content.file("Test/Blast.json"))
        << R"({"name": "Blast", "components": [{"type": "Explosion", "radius": 4, "damage": 50}]})";
    // The content folders are global, so the old list is kept and put back at the end. The
    // template path "Test/Blast" leads to Test/Blast.json below the temporary folder.
    const auto previousDirs = sf::Resources::ContentDirs();
    sf::Resources::SetContentDirs({content.path()});

    auto* target = MakeTarget("Soldier", {1, 0, 0}, 1);
    sf::Transform* credited = nullptr;
    target->onDamaged.Add([&](sf::fps::DamageHandler&, const sf::fps::DamageRecord& r) { credited = r.source; });
    sf::GameObject* thrower = sf::CreateObject("Thrower");
    sf::GameObject* g = sf::CreateObject("Grenade");
    auto* grenade = g->AddComponent<sf::fps::Grenade>();
    grenade->lifeTime = 1.0f;
    grenade->explosionTemplate = "Test/Blast";
    int removed = 0;
    // The hook decides what removal means: here the grenade is counted and switched off, so the
    // test can see that it happens exactly once.
    sf::fps::Grenade::onRemove = [&](sf::fps::Grenade& gr) {
        ++removed;
        gr.gameObject()->SetActive(false);
    };
    // The std::any carries a GameObject pointer, and a cast out of it must name that exact type.
    // The grenade then reports the thrower's transform, while its direct source is the grenade
    // itself.
    g->SendMessage(sf::fps::kSetSourceMessage, std::any(thrower));
    EXPECT_EQ(grenade->Thrower(), &thrower->transform());
    EXPECT_EQ(grenade->DirectSource(), &g->transform());

    // 45 frames are 0.9 s, just short of the 1 s fuse; ten more bring it to 1.1 s.
    Frames(45);
    EXPECT_EQ(removed, 0);
    EXPECT_FLOAT_EQ(target->Health(), 1000.0f);
    Frames(10);
    EXPECT_EQ(removed, 1);
    EXPECT_NE(sf::Find("Blast"), nullptr);
    Frames(1);
    EXPECT_LT(target->Health(), 1000.0f);
    EXPECT_EQ(credited, &thrower->transform());
    sf::Resources::SetContentDirs(previousDirs);
    // Cleared as well as the folder list, so that a Blast template loaded from the temporary
    // folder is not served to a later test.
    sf::Resources::ClearCache();
}

}  // namespace
