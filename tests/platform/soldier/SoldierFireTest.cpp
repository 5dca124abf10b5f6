#include <algorithm>
#include <cmath>

#include "platform/soldier/Sight.h"
#include "SoldierScene.h"

namespace {

using soldiertest::SoldierScene;
using sf::soldier::SoldierAI;

using SoldierFireTest = SoldierScene;

TEST_F(SoldierFireTest, FiresBurstsThroughTheFactoryOnceItHasReacted) {
    Player({0, 0, 12});
    Soldier({0, 0, 0}, 0, false);
    Seconds(6);

    ASSERT_GE(shots.size(), 6u);
    EXPECT_TRUE(soldier->IsAware());
    // Not before the reaction time has passed.
    EXPECT_GE(shots.front().time, soldier->reactionTimeMin);
    const sf::Vector3 chest = sf::soldier::AimPointOf(*player);
    for (const auto& shot : shots) {
        EXPECT_FLOAT_EQ(shot.request.damage, static_cast<float>(soldiertest::kBulletDamage));
        EXPECT_EQ(shot.request.templatePath, soldiertest::kBulletTemplate);
        EXPECT_EQ(shot.request.owner, soldier->gameObject());
        EXPECT_LT(sf::Angle(shot.request.direction, chest - shot.request.origin), 10.0f);
    }
    // Bursts: quick shots, then a pause.
    float shortest = 1e9f, longest = 0;
    for (size_t i = 1; i < shots.size(); ++i) {
        shortest = std::min(shortest, shots[i].time - shots[i - 1].time);
        longest = std::max(longest, shots[i].time - shots[i - 1].time);
    }
    EXPECT_LT(shortest, 0.2f);
    EXPECT_GT(longest, 0.8f);
}

TEST_F(SoldierFireTest, NeverSeesOrFiresThroughAWall) {
    Player({0, 0, 12});
    Box("Wall", {0, 2, 6}, {60, 4, 0.5f});
    Soldier({0, 0, 0}, 0, false);
    Seconds(5);
    EXPECT_FALSE(soldier->IsAware());
    EXPECT_FALSE(soldier->SeesPlayer());

    // Even knowing the player is there, it holds its fire without a clear line.
    soldier->MakeAwareOfPlayer();
    Seconds(5);
    EXPECT_TRUE(soldier->IsAware());
    EXPECT_TRUE(shots.empty());
}

TEST_F(SoldierFireTest, HearsAShotWithinItsHearingRadius) {
    Player({0, 0, 12});
    Soldier({0, 0, 0}, 180, false);  // back to the player
    Seconds(2);
    EXPECT_FALSE(soldier->IsAware());

    SoldierAI::ReportShot({0, 1, 100}, 1.0f);  // too far away
    Frames(1);
    EXPECT_FALSE(soldier->IsAware());

    SoldierAI::ReportShot(player->transform().Position(), 1.0f);
    EXPECT_TRUE(soldier->IsAware());
    Seconds(3);  // turns round and fires
    EXPECT_TRUE(soldier->SeesPlayer());
    EXPECT_FALSE(shots.empty());
}

// Without a bullet factory the gun casts its own ray; the share of rounds that reach the player
// tells how accurate it is.
class SoldierAccuracyTest : public SoldierScene {
protected:
    float ShareOfHits(float distance, float strafeSpeed) {
        sf::soldier::SoldierGun::bulletFactory = nullptr;
        int hits = 0;
        sf::soldier::SoldierGun::damageHook = [&](sf::GameObject* target, float damage, const sf::RaycastHit&) {
            EXPECT_FLOAT_EQ(damage, static_cast<float>(soldiertest::kBulletDamage));
            if (target == player) ++hits;
        };
        Player({0, 0, distance});
        Soldier({0, 0, 0}, 0, false);
        soldier->turnSpeed = 10000.0f;
        gun->maxTurnRate = 10000.0f;
        for (int frame = 0; frame < 600; ++frame) {
            // Sway sideways at the given speed, two metres either way.
            const float x = strafeSpeed > 0 ? 2.0f * std::sin(frame * 0.02f * strafeSpeed / 2.0f) : 0.0f;
            soldier->transform()->SetPosition({x, 0, 0});
            Frames(1);
        }
        EXPECT_GT(gun->ShotsFired(), 20);
        return static_cast<float>(hits) / static_cast<float>(std::max(gun->ShotsFired(), 1));
    }
};

TEST_F(SoldierAccuracyTest, MissesMoreAtRange) {
    const float near = ShareOfHits(6, 0);
    sf::Engine::Reset();
    SetUp();
    const float far = ShareOfHits(35, 0);
    EXPECT_GT(near, 0.8f);
    EXPECT_LT(far, 0.6f);
}

// A still soldier's shots scatter in a cone of baseError + errorPerMetre x range around its aim
// (1.5 + 0.12 x metres by default): the widest of a few dozen shots nearly reaches the edge.
TEST_F(SoldierAccuracyTest, TheAimConeWidensByItsErrorPerMetre) {
    for (const float range : {5.0f, 15.0f, 30.0f}) {
        sf::Engine::Reset();
        SetUp();
        Player({0, 0, range});
        Soldier({0, 0, 0}, 0, false);
        soldier->turnSpeed = 10000.0f;
        gun->maxTurnRate = 10000.0f;
        float widest = 0.0f;
        int shotsSeen = 0;
        sf::soldier::SoldierGun::bulletFactory = [&](const sf::soldier::ShotRequest& r) {
            widest = std::max(widest, sf::Angle(r.direction, gun->transform()->Forward()));
            ++shotsSeen;
            return nullptr;
        };
        Frames(600);
        ASSERT_GT(shotsSeen, 20) << range;
        const float cone = 1.5f + 0.12f * range;  // the muzzle is a little nearer than the feet
        EXPECT_LE(widest, cone) << range;
        EXPECT_GE(widest, 0.8f * (1.5f + 0.12f * (range - 1.0f))) << range;
    }
}

TEST_F(SoldierAccuracyTest, MissesMoreOnTheMove) {
    const float still = ShareOfHits(15, 0);
    sf::Engine::Reset();
    SetUp();
    const float moving = ShareOfHits(15, 3.0f);
    EXPECT_LT(moving, still - 0.15f);
}

}  // namespace
