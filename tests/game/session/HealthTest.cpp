// Enemy health: shields, kill and headshot counting, the explosion gate, the weapon drop before
// the body goes and the shadow under what it drops, and what a missing part logs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/combat/CombatScene.h"
#include "game/session/GameController.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/fps/Explosion.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/soldier/SoldierAI.h"
#include "platform/soldier/SoldierGun.h"

using combattest::CombatScene;
using sf::ragdoll::BodyPart;

namespace {
constexpr const char* kPlayerBullet = "Game/Bullets/PlayerBullet";
}

// Adds a record of reported deaths to the combat scene, with helpers that hurt an enemy by
// explosion or by a direct hit on one bone.
class HealthTest : public CombatScene {
protected:
    void SetUp() override {
        CombatScene::SetUp();
        // Listens to the same event the level controller counts kills by, so the tests can check
        // which enemy was reported, and how often.
        sf::fps::GlobalEvents::Instance().Register<sf::Transform*>(
            GameController::kEnemyDeathEvent, {this, "deaths"}, [this](sf::Transform* const& t) { deaths.push_back(t); });
    }
    // The explosion does its damage in a frame and not on creation, so callers run one before they
    // look at the health.
    void Blast(const sf::Vector3& at) {
        sf::GameObject* blast = sf::CreateObject("Blast");
        blast->transform().SetPosition(at);
        blast->AddComponent<sf::fps::Explosion>()->radius = 3.0f;
    }
    // Calls Damage directly with the collider of the bone, with no bullet involved. The part index
    // decides whether a kill counts as a headshot.
    void Hit(Health* enemy, int part, float damage) {
        enemy->Damage(DamageInfo(damage, Bone(enemy, part)->collider(), {0, 0, 10}), part);
    }
    std::vector<sf::Transform*> deaths;
};

TEST_F(HealthTest, ShieldsBlockOnlyWhenTheTemplateSaysSo) {
    struct Case {
        bool block;
        float shields, damage, health, shieldsAfter;
    };
    // Without blocking, health takes the full damage and the shields drop as well: 3 damage gives
    // 97 and 2. With blocking, only what the shields can't absorb gets through: 10 damage against
    // 5 shields leaves health at 95. Shields stop at 0 in both modes.
    const Case cases[] = {
        {false, 5, 3, 97, 2}, {false, 5, 10, 90, 0}, {true, 5, 3, 100, 2}, {true, 5, 10, 95, 0}, {true, 0, 2, 98, 0}};
    for (const Case& c : cases) {
        Health* enemy = Enemy({0, 0, 10}, 100.0f);
        enemy->shieldsBlockDamage = c.block;
        enemy->shields = c.shields;
        enemy->ReduceHealthAndShields(c.damage);
        EXPECT_FLOAT_EQ(enemy->health, c.health) << c.block << " " << c.damage;
        EXPECT_FLOAT_EQ(enemy->shields, c.shieldsAfter);
        // A hit restarts the wait before shields regenerate, whichever mode is set.
        EXPECT_FLOAT_EQ(enemy->currentTimeBeforeShieldRegen, enemy->timeBeforeShieldRegen);
    }
}

TEST_F(HealthTest, ShieldsRegenerateAfterAQuietSpellUpToTheirMaximum) {
    Health* enemy = Enemy({0, 0, 10}, 100.0f);
    enemy->shields = enemy->maxShields = 10.0f;
    Frames(1);
    // Leaves 2 of 10 shields. They are still 2 after 4.5 quiet seconds and back at exactly 10 two
    // seconds later, so regeneration has both a delay and a ceiling.
    enemy->ReduceHealthAndShields(8.0f);
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(enemy->shields, 2.0f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(enemy->shields, 10.0f);
}

TEST_F(HealthTest, GetHealthIsAPercentageNeverBelowZero) {
    Health* enemy = Enemy({0, 0, 10}, 10.0f);
    // Half of the 10 the enemy was made with, hence 50 percent.
    enemy->health = 5.0f;
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 50.0f);
    enemy->health = -5.0f;
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 0.0f);
}

// The level-1 enemy (health 2) dies from any hit of 2 or more.
TEST_F(HealthTest, KillsAndHeadshotsAreCountedOncePerEnemy) {
    Health* head = Enemy({0, 0, 10}, 2.0f);
    Health* chest = Enemy({5, 0, 10}, 2.0f);
    // An explosion takes 80 here, just enough for this health. It counts as a kill but not as a
    // headshot.
    Health* blasted = Enemy({10, 0, 10}, 80.0f);
    Frames(2);
    Hit(head, BodyPart::Head, 2.0f);
    EXPECT_EQ(manager->killEnemyNum, 1);
    EXPECT_EQ(manager->headShotNum, 1);
    Hit(chest, BodyPart::Chest, 2.0f);
    EXPECT_EQ(manager->killEnemyNum, 2);
    EXPECT_EQ(manager->headShotNum, 1);
    Blast(blasted->transform()->Position() + sf::Vector3(0, 1, 0));
    Frames(1);
    EXPECT_TRUE(blasted->isDead);
    EXPECT_EQ(manager->killEnemyNum, 3);
    EXPECT_EQ(manager->headShotNum, 1);

    // More hits on the dead change nothing that counts.
    Hit(head, BodyPart::Head, 5.0f);
    // A late hit on the head of an enemy that died from a chest hit must not turn that kill into a
    // headshot.
    Hit(chest, BodyPart::Head, 5.0f);
    EXPECT_EQ(manager->killEnemyNum, 3);
    EXPECT_EQ(manager->headShotNum, 1);
    ASSERT_EQ(deaths.size(), 3u);
    // The event carries the transform of the enemy that died, in order of death.
    EXPECT_EQ(deaths[0], head->transform());
    EXPECT_TRUE(head->isDead);
    EXPECT_FALSE(head->Enabled());
}

TEST_F(HealthTest, HeadshotThroughABulletCallsTheHudHook) {
    int shown = 0;
    // The hook is static and this lambda refers to a local variable, so it is cleared again before
    // the checks.
    Health::onHeadShot = [&] { ++shown; };
    Health* enemy = Enemy({0, 0, 5}, 2.0f);
    Frames(2);
    const sf::Vector3 muzzle{0, 1.6f, 0};
    Shoot(kPlayerBullet, muzzle, BonePosition(enemy, BodyPart::Head), 3.0f);
    Health::onHeadShot = nullptr;
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(manager->headShotNum, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(HealthTest, TwoExplosionsWithinHalfASecondDamageOnce) {
    Health* enemy = Enemy({0, 0, 10}, 300.0f);
    Frames(2);
    const sf::Vector3 near = enemy->transform()->Position() + sf::Vector3(0, 1, -1);
    // Two blasts in the same frame cost 80 once, so 300 becomes 220.
    Blast(near);
    Blast(near);
    Frames(1);
    EXPECT_FLOAT_EQ(enemy->health, 220.0f);
    Seconds(0.3f);
    Blast(near);
    Frames(1);
    EXPECT_FLOAT_EQ(enemy->health, 220.0f);
    Seconds(0.3f);
    // This is 0.6 s after the first damage but only 0.3 s after the ignored blast. It hurts, 220
    // to 140, so a blast that was ignored doesn't restart the half second.
    Blast(near);
    Frames(1);
    EXPECT_FLOAT_EQ(enemy->health, 140.0f);
    EXPECT_EQ(enemy->hitBodyPart, BodyPart::Chest);
}

TEST_F(HealthTest, SoldiersOwnBlastsHurtOncePerFrame) {
    Health* enemy = Enemy({0, 0, 10}, 100.0f);
    Frames(1);
    // The second message in the same frame is dropped, and the one after the next frame counts
    // again: 100, 90, 80.
    enemy->gameObject()->SendMessage(Health::kSingleHitBoxDamageMessage, std::any(10.0f));
    enemy->gameObject()->SendMessage(Health::kSingleHitBoxDamageMessage, std::any(10.0f));
    EXPECT_FLOAT_EQ(enemy->health, 90.0f);
    Frames(1);
    enemy->gameObject()->SendMessage(Health::kSingleHitBoxDamageMessage, std::any(10.0f));
    EXPECT_FLOAT_EQ(enemy->health, 80.0f);
}

// The weapon is dropped 0.02 s before the body goes, but only while enemies remain.
TEST_F(HealthTest, WeaponDropsBeforeBodyRemovalOnlyWhileEnemiesRemain) {
    struct Case {
        int deadBefore;
        int expectedDrops;
    };
    // Out of three enemies, the first death leaves two and drops a weapon. With two dead before,
    // this is the last enemy and nothing drops.
    const Case cases[] = {{0, 1}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deadBefore);
        sf::GameObject* level = sf::CreateObject("Controller");
        auto* controller = level->AddComponent<GameController>();
        controller->SetEnabled(false);  // no waves and no clock: the test sets the counts
        Frames(1);
        controller->enemiesCount = 3;
        controller->enemyDeathCounter = c.deadBefore;

        Health* enemy = Enemy({0, 0, 10}, 2.0f);
        // Becomes empty when the enemy is destroyed, which lets the test see the removal without
        // touching a dead pointer.
        sf::Ref<Health> alive(enemy);
        sf::GameObject* gun = sf::CreateObject("Gun", enemy->transform());
        gun->AddComponent<sf::soldier::SoldierGun>()->pickUpWeaponName = "Rifle";
        auto* ai = enemy->gameObject()->AddComponent<sf::soldier::SoldierAI>();
        ai->removeBodyDelay = 1.0f;
        // Lets the new components run their first frames before the hit.
        Frames(2);
        // The last enemy's own death is counted before its drop is due.
        controller->enemyDeathCounter = c.deadBefore + 1;
        Hit(enemy, BodyPart::Chest, 5.0f);
        // With a removal delay of 1 s the drop is due at 0.98 s. The checks at 0.94 s and 1.0 s
        // lie on either side of it.
        Seconds(0.94f);
        EXPECT_EQ(Active("PickUp_Rifle"), 0);
        Seconds(0.06f);
        EXPECT_EQ(Active("PickUp_Rifle"), c.expectedDrops);
        Frames(2);
        EXPECT_FALSE(alive) << "body removed";
        // Clears the dropped weapon, so that the next case starts its count from zero.
        manager->Pool()->DespawnAll();
        sf::Destroy(level);
        Frames(1);
    }
}

// Every weapon of the list, dropped where a soldier stood, floats over its own soft shadow, and
// the shadow lies on the ground under it (the pick-up is lifted; its template says by how much).
TEST_F(HealthTest, EveryDroppedWeaponLiesOverItsShadowOnTheGround) {
    std::ifstream list(sf::Resources::Locate("Game/Level/WeaponList"));
    const nlohmann::json weapons = nlohmann::json::parse(list)["weapons"];
    ASSERT_FALSE(weapons.empty());
    Frames(1);
    float x = 0;
    for (const auto& weapon : weapons) {
        const std::string name = weapon["name"];
        SCOPED_TRACE(name);
        // Moves each weapon 3 m further along x, so that a shadow can't be mistaken for that of
        // its neighbour.
        const sf::Vector3 feet{x += 3, 0, 6};
        manager->CreatePickUpWeaponItem(feet, name);
        sf::GameObject* item = FirstActive("PickUp_" + name);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->transform().Position().y, 0.3f) << "the pick-up is not lifted off the ground";
        const sf::Transform* shadow = nullptr;
        for (const sf::Transform* child : item->transform().Children())
            if (child->gameObject()->Name() == "BlobShadow") shadow = child;
        ASSERT_NE(shadow, nullptr) << "no shadow under the pick-up";
        // Height may differ by 5 cm, since a shadow lies close to the ground but need not be
        // exactly on it. Sideways it has to match the drop point to a millimetre.
        EXPECT_NEAR(shadow->Position().y, feet.y, 0.05f);
        EXPECT_NEAR(shadow->Position().x, feet.x, 1e-3f);
        EXPECT_NEAR(shadow->Position().z, feet.z, 1e-3f);
    }
}

// During a hit reaction the movement body is held kinematic with its capsule off; afterwards it
// moves as it did before the hit. A walked (kinematic) soldier made dynamic would be pushed off
// by its own bones.
TEST_F(HealthTest, AfterAHitReactionTheMovementBodyMovesAsBefore) {
    // Both starting states are needed: a reaction that always ended in one fixed state would pass
    // one of them and fail the other.
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        Health* enemy = Enemy({0, 0, 10}, 100.0f);
        auto* body = enemy->GetComponent<sf::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(false);
        Frames(1);
        Hit(enemy, BodyPart::Chest, 5.0f);
        // Checked right after the hit, with no frame between, so the hold has to begin inside the
        // damage call.
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(enemy->GetComponent<sf::CapsuleCollider>()->Enabled());
        Seconds(2.0f);
        EXPECT_EQ(body->isKinematic(), kinematic);
        EXPECT_TRUE(enemy->GetComponent<sf::CapsuleCollider>()->Enabled());
        if (kinematic) {
            const sf::Vector3 at = enemy->transform()->Position();
            Seconds(1.0f);
            // A body wrongly left dynamic would be moved by the physics, so more than 1 cm in a
            // second counts as drift.
            EXPECT_LT(sf::Distance(enemy->transform()->Position(), at), 0.01f) << "the body drifts after the hit";
        }
        sf::Destroy(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(HealthTest, MissingPartsAreLogged) {
    // Has to exist before the component is added, since the messages may come from its creation or
    // its first frame.
    sf::log::Capture log;
    sf::GameObject* bare = sf::CreateObject("Bare");
    bare->AddComponent<Health>();
    Frames(1);
    EXPECT_TRUE(log.Contains(Health::kNoRigidbodyLog));
    EXPECT_TRUE(log.Contains(Health::kNoColliderLog));
    EXPECT_TRUE(log.Contains(Health::kNoAnimatorLog));
}

// Every enemy template builds a working soldier whose dropped weapon has a pick-up.
TEST_F(HealthTest, EnemyTemplatesBuildSoldiersWithRigHealthAndADroppableWeapon) {
    for (const char* name : {"Rifleman", "SMGSoldier", "ShotgunSoldier"}) {
        SCOPED_TRACE(name);
        auto prefab = sf::Resources::Load<sf::Prefab>(std::string("Game/Enemy/") + name);
        ASSERT_NE(prefab, nullptr);
        sf::GameObject* enemy = sf::Instantiate(*prefab, {0, 0, 10}, sf::Quaternion(1, 0, 0, 0));
        Frames(1);
        auto* health = enemy->GetComponent<Health>();
        ASSERT_NE(health, nullptr);
        EXPECT_TRUE(enemy->CompareTag("Enemy"));
        // The root object and its bones sit on different layers, so both are checked: the root
        // here, each bone in the loop below.
        EXPECT_EQ(enemy->Layer(), sf::fps::Layers::Enemy);
        auto* rig = enemy->GetComponent<sf::ragdoll::RagdollController>();
        ASSERT_NE(rig, nullptr);
        for (int part = 0; part < sf::ragdoll::kBodyPartCount; ++part) {
            ASSERT_NE(rig->Bone(part), nullptr);
            EXPECT_EQ(rig->Bone(part)->gameObject()->Layer(), sf::ragdoll::kDefaultBoneLayer);
        }
        auto* gun = enemy->GetComponentInChildren<sf::soldier::SoldierGun>();
        ASSERT_NE(gun, nullptr);
        // The names of the pick-up and bullet templates are plain text in the gun, so a typing
        // error would only show when the weapon drops or fires. Loading them here finds it
        // earlier.
        EXPECT_NE(sf::Resources::Load<sf::Prefab>("Game/PickUpWeapons/" + gun->pickUpWeaponName), nullptr);
        EXPECT_NE(sf::Resources::Load<sf::Prefab>(gun->bulletTemplate), nullptr);
        EXPECT_GT(gun->bulletDamage, 0);
        EXPECT_LT(gun->bulletDamage, 10);
        sf::Destroy(enemy);
    }
}
