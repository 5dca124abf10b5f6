// The level's melee strike through the framework's impact hook. Its default mask leaves out
// the enemy layer, so the ray passes the soldier's movement capsule and reaches the bone.
#include <gtest/gtest.h>

#include "game/combat/CombatScene.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/ragdoll/BodyPart.h"

using combattest::CombatScene;

class MeleeTest : public CombatScene {
protected:
    sf::fps::MeleeAttack* Knife(const sf::Vector3& at, const sf::Vector3& facing) {
        sf::GameObject* knife = sf::CreateObject("Knife");
        knife->transform().SetPositionAndRotation(at, sf::LookRotation(glm::normalize(facing - at)));
        return knife->AddComponent<sf::fps::MeleeAttack>();
    }
};

TEST_F(MeleeTest, ABoneTakesItsMultiplierAsDamage) {
    Health* enemy = Enemy({0, 0, 1.5f}, 100.0f);
    Frames(2);
    const sf::Vector3 head = BonePosition(enemy, sf::ragdoll::BodyPart::Head);
    sf::fps::MeleeAttack* melee = Knife(head + sf::Vector3(0, 0, -1.2f), head);
    sf::fps::MeleeAttack::onImpact(*melee);
    EXPECT_FLOAT_EQ(enemy->health, 97.0f);
    EXPECT_EQ(enemy->hitBodyPart, sf::ragdoll::BodyPart::Head);
    EXPECT_EQ(Active("BloodFX"), 1);
}

TEST_F(MeleeTest, AWallShowsTheGroundImpactForTwoSeconds) {
    Wall("Wall", {0, 1, 2}, {4, 4, 0.5f});
    Frames(1);
    sf::fps::MeleeAttack* melee = Knife({0, 1.3f, 0}, {0, 1.3f, 2});
    sf::fps::MeleeAttack::onImpact(*melee);
    EXPECT_EQ(Active("BulletHitGround"), 1);
    Seconds(1.9f);
    EXPECT_EQ(Active("BulletHitGround"), 1);
    Seconds(0.2f);
    EXPECT_EQ(Active("BulletHitGround"), 0);
}
