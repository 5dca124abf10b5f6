// What one shot hits and does: the launch ray's filters, the damage through a bone, impact
// effects, the bullet's trip back to the pool, the launcher shell and the hazard zone.
#include <gtest/gtest.h>

#include "game/combat/BulletHoles.h"

#include "game/combat/CombatScene.h"
#include "game/combat/Bullet.h"
#include "game/combat/FireWater.h"
#include "game/combat/ShotBlast.h"
#include "platform/ragdoll/BodyPart.h"

using combattest::CombatScene;
using sf::ragdoll::BodyPart;

namespace {
constexpr const char* kPlayerBullet = "Game/Bullets/PlayerBullet";
constexpr const char* kEnemyBullet = "Game/Bullets/EnemyBullet";
constexpr const char* kBlood = "BloodFX";
constexpr const char* kGroundImpact = "BulletHitGround";
const sf::Vector3 kMuzzle{0, 1.3f, 0};
}  // namespace

class BulletTest : public CombatScene {};

// The shot passes the soldier's movement capsule (tagged "Enemy", nearer than any bone) and
// lands on the bone behind it; the bone's multiplier counts only when Damage x multiplier > 0.
TEST_F(BulletTest, ShotThroughTheCapsuleDamagesTheBoneBehindIt) {
    struct Case {
        float multiplier;
        int baseDamage;
        float expectedDamage;
    };
    const Case cases[] = {{2.0f, 10, 6.0f}, {0.0f, 10, 3.0f}, {-1.0f, 10, 3.0f}, {2.0f, 0, 3.0f}, {2.0f, -5, 3.0f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        sf::ragdoll::RigSettings rig = BoneLayer();
        rig.chestMultiplier = c.multiplier;
        Health* enemy = Enemy({static_cast<float>(n) * 10.0f, 0, 5}, 100.0f, rig);
        Frames(2);
        const std::string bullet = BulletVariant("Bullet" + std::to_string(n), {{"Damage", c.baseDamage}});
        sf::GameObject* shot = Shoot(bullet, kMuzzle + sf::Vector3(static_cast<float>(n) * 10.0f, 0, 0),
                                     BonePosition(enemy, BodyPart::Chest), 3.0f);
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(enemy->health, 100.0f - c.expectedDamage);
        EXPECT_EQ(enemy->hitBodyPart, BodyPart::Chest);
        // Hidden at its first hit and back in the pool in the same step.
        EXPECT_FALSE(shot->ActiveInHierarchy());
        ++n;
    }
    EXPECT_EQ(Active(kBlood), n);
    EXPECT_EQ(Active(kGroundImpact), 0);
}

TEST_F(BulletTest, ShotIntoOpenSkyDoesNothingAndReturnsAfterItsLifeTime) {
    Health* enemy = Enemy({0, 0, 5}, 100.0f);
    Frames(1);
    sf::GameObject* shot = Shoot(kPlayerBullet, kMuzzle, kMuzzle + sf::Vector3(0, 10, -1), 5.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->GetComponent<Bullet>()->firsthited);
    EXPECT_FLOAT_EQ(enemy->health, 100.0f);
    EXPECT_EQ(Active(kBlood) + Active(kGroundImpact), 0);
    EXPECT_EQ(Active("Tracer"), 1);

    Seconds(2.4f);
    EXPECT_TRUE(shot->ActiveInHierarchy());  // still flying for show
    Seconds(0.2f);
    EXPECT_FALSE(shot->ActiveInHierarchy());
    EXPECT_FALSE(manager->Pool()->IsSpawned(&shot->transform()));
    EXPECT_EQ(Active("Tracer"), 0);
}

// A wall shows the ground impact facing out of the wall, for hitColliderParticleDuration.
TEST_F(BulletTest, WallHitShowsTheGroundImpactAlongTheNormal) {
    Wall("Wall", {0, 1, 10}, {10, 4, 1});
    Frames(1);
    Shoot(kPlayerBullet, kMuzzle, kMuzzle + sf::Vector3(0, 0, 10), 5.0f);
    sf::GameObject* impact = FirstActive(kGroundImpact);
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().Position().z, 9.5f, 0.01f);
    EXPECT_NEAR(impact->transform().Forward().z, -1.0f, 0.01f);
    EXPECT_EQ(Active(kBlood), 0);
    Seconds(1.9f);
    EXPECT_TRUE(impact->ActiveInHierarchy());
    Seconds(0.2f);
    EXPECT_FALSE(impact->ActiveInHierarchy());
}

// Shots that strike the arena's own blocks leave holes, facing the shooter, in a ring whose
// oldest hole is taken for the newest; other colliders keep no mark.
TEST_F(BulletTest, ShotsIntoTheArenaLeaveHolesThatStayForAWhile) {
    constexpr float kApart = 0.5f;   // metres between the shots along the wall
    constexpr float kSpread = 0.15f;  // the player's bullets scatter a little over ten metres
    Wall("Scenery", {0, 1, 10}, {40, 4, 1}, "scene");
    Wall("Crate", {0, 1, -10}, {4, 4, 1});
    Frames(1);
    Shoot(kPlayerBullet, kMuzzle, kMuzzle + sf::Vector3(0, 0, -10), 5.0f);
    EXPECT_EQ(sf::Find("BulletHoles"), nullptr) << "a crate keeps no mark";
    for (int i = 0; i < BulletHoles::kCount + 2; ++i) {
        const sf::Vector3 muzzle = kMuzzle + sf::Vector3(static_cast<float>(i) * kApart - 12, 0, 0);
        Shoot(kPlayerBullet, muzzle, muzzle + sf::Vector3(0, 0, 10), 5.0f);
    }
    const sf::GameObject* ring = sf::Find("BulletHoles");
    ASSERT_NE(ring, nullptr);
    const auto& holes = ring->transform().Children();
    ASSERT_EQ(holes.size(), static_cast<size_t>(BulletHoles::kCount));
    // The first hole now marks the last shot but one, the second the last (within the spread).
    const float lastX = kMuzzle.x + static_cast<float>(BulletHoles::kCount + 1) * kApart - 12;
    EXPECT_NEAR(holes[1]->Position().x, lastX, kSpread);
    EXPECT_NEAR(holes[0]->Position().x, lastX - kApart, kSpread);
    EXPECT_NEAR(holes[1]->Position().z, 9.5f - 0.012f, 0.005f) << "just off the wall's face, on the shooter's side";
    EXPECT_NEAR(holes[1]->Forward().z, 1.0f, 0.01f) << "the quad's face (its -Z) turned to the shooter";
    EXPECT_NEAR(holes[2]->Position().x, kMuzzle.x + 2 * kApart - 12, kSpread) << "the third still marks the third shot";
}

// With DestroyWhenHit off only a destroyer tag hides the bullet at once.
TEST_F(BulletTest, SceneTaggedColliderHidesTheBulletEvenWhenHitsDoNotDestroyIt) {
    const std::string bullet = BulletVariant("KeepFlying", {{"DestroyWhenHit", false}});
    Wall("Scenery", {0, 1, 10}, {4, 4, 1}, "scene");
    Wall("Crate", {20, 1, 10}, {4, 4, 1});
    Frames(1);
    sf::GameObject* intoScenery = Shoot(bullet, kMuzzle, kMuzzle + sf::Vector3(0, 0, 10), 5.0f);
    EXPECT_EQ(intoScenery->GetComponent<Bullet>()->hitcount, 1);
    EXPECT_FALSE(intoScenery->ActiveInHierarchy());
    // The pool hands the same bullet out again.
    sf::GameObject* intoCrate = Shoot(bullet, kMuzzle + sf::Vector3(20, 0, 0), kMuzzle + sf::Vector3(20, 0, 10), 5.0f);
    EXPECT_TRUE(intoCrate->ActiveInHierarchy());
    EXPECT_EQ(intoCrate->GetComponent<Bullet>()->hitcount, 1);
    EXPECT_FALSE(intoCrate->GetComponent<Bullet>()->isNeedHided);
}

// Colliders with an ignored tag, or the bullet's own tag, are passed through.
TEST_F(BulletTest, IgnoredAndOwnTagsArePassedThrough) {
    const std::string bullet = BulletVariant("Tagged", {{"IgnoreTag", {"Glass"}}});
    Wall("Pane", {0, 1, 5}, {4, 4, 0.1f}, "Glass");
    Wall("Friend", {0, 1, 7}, {4, 4, 0.1f}, "Bullet");
    Wall("Back", {0, 1, 10}, {4, 4, 1});
    Frames(1);
    Shoot(bullet, kMuzzle, kMuzzle + sf::Vector3(0, 0, 10), 5.0f);
    sf::GameObject* impact = FirstActive(kGroundImpact);
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().Position().z, 9.5f, 0.01f);
}

// A template whose mask is empty hits nothing; an "everything" mask means the walk-through mask,
// so the pick-up layer is passed.
TEST_F(BulletTest, WalkThroughMaskRule) {
    const std::string blind = BulletVariant("Blind", {{"WalkThru", 0}});
    sf::GameObject* pickUp = Wall("PickUp", {0, 1, 5}, {4, 4, 0.5f});
    pickUp->SetLayer(sf::fps::Layers::PickUp);
    Wall("Back", {0, 1, 10}, {4, 4, 1});
    Frames(1);
    sf::GameObject* blindShot = Shoot(blind, kMuzzle, kMuzzle + sf::Vector3(0, 0, 10), 5.0f);
    EXPECT_FALSE(blindShot->GetComponent<Bullet>()->firsthited);
    Shoot(kPlayerBullet, kMuzzle, kMuzzle + sf::Vector3(0, 0, 10), 5.0f);
    sf::GameObject* impact = FirstActive(kGroundImpact);
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().Position().z, 9.5f, 0.01f);
}

TEST_F(BulletTest, EnemyBulletOnThePlayersBodyHurtsThroughTheHandlerWithoutBlood) {
    sf::fps::PlayerDamageHandler* player = Player({0, 0, 0});
    Frames(1);
    sf::GameObject* shot = Shoot(kEnemyBullet, {0, 1.0f, 8}, {0, 1.0f, 0}, 5.0f);
    EXPECT_FLOAT_EQ(player->Health(), 95.0f);
    EXPECT_EQ(Active(kBlood), 0);
    EXPECT_FALSE(shot->ActiveInHierarchy());
}

// The launcher round only finds the target; its shell flies there at the shell's own speed and
// goes off there. The shell starts inside the body of the player who fired it and flies out of it
// unharmed.
TEST_F(BulletTest, LauncherShotAtAWallTwentyMetresAwayExplodesWhenItsShellArrives) {
    const auto blast = sf::combat::BlastOfShot("Game/Bullets/M79Round");
    ASSERT_TRUE(blast.has_value());
    ASSERT_GT(blast->shellSpeed, 0.0f);
    const float flight = 20.0f / blast->shellSpeed;
    for (const bool shooterAtMuzzle : {false, true}) {
        SCOPED_TRACE(shooterAtMuzzle ? "fired by a player standing there" : "fired from thin air");
        SetUp();
        sf::fps::PlayerDamageHandler* player = shooterAtMuzzle ? Player({0, 0, 0}) : nullptr;
        Wall("Wall", {0, 1, 20.5f}, {10, 4, 1});
        Frames(1);
        Shoot("Game/Bullets/M79Round", kMuzzle, kMuzzle + sf::Vector3(0, 0, 20), 5.0f);
        EXPECT_EQ(Active("M79Shell"), 1);
        EXPECT_EQ(Active(kGroundImpact), 0);
        Seconds(flight - 0.2f);
        EXPECT_EQ(Active("Explosion"), 0);
        Seconds(0.3f);
        sf::GameObject* blastObject = FirstActive("Explosion");
        ASSERT_NE(blastObject, nullptr);
        EXPECT_NEAR(blastObject->transform().Position().z, 20.0f, 0.5f);
        EXPECT_EQ(Active("M79Shell"), 0);
        if (player) {
            EXPECT_FLOAT_EQ(player->Health(), 100.0f);
        }
        TearDown();
    }
}

TEST_F(BulletTest, LauncherRoundThatHitsNothingLaunchesNoShell) {
    Frames(1);
    Shoot("Game/Bullets/M79Round", kMuzzle, kMuzzle + sf::Vector3(0, 10, 0), 5.0f);
    Frames(1);
    EXPECT_EQ(Active("M79Shell"), 0);
}

TEST_F(BulletTest, FireWaterKillsAPlayerWithFullHealth) {
    sf::GameObject* hazard = Wall("FireWater", {0, 0, 5}, {4, 2, 4});
    hazard->GetComponent<sf::BoxCollider>()->isTrigger = true;
    hazard->AddComponent<FireWater>();
    sf::fps::PlayerDamageHandler* player = Player({0, 0, 0});
    player->gameObject()->AddComponent<sf::CapsuleCollider>()->center = {0, 1, 0};
    player->gameObject()->AddComponent<sf::Rigidbody>()->SetIsKinematic(true);
    Frames(2);
    EXPECT_FALSE(player->IsDead());
    player->transform()->SetPosition({0, 0, 5});
    Frames(3);
    EXPECT_TRUE(player->IsDead());
}
