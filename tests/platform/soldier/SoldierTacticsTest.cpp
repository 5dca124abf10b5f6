#include "platform/soldier/CoverPoint.h"
#include "SoldierScene.h"

namespace {

using soldiertest::SoldierScene;
using namespace sf::soldier;

using SoldierTacticsTest = SoldierScene;

TEST_F(SoldierTacticsTest, DodgesSidewaysWhenItDecidesTo) {
    Player({0, 0, 12});
    sf::NavMesh::Bake();
    Soldier({0, 0, 0}, 0, true);
    soldier->dodgeChance = 0.0f;
    Seconds(2);
    EXPECT_FALSE(soldier->ShouldDodge());

    soldier->dodgeChance = 1.0f;
    ASSERT_TRUE(soldier->ShouldDodge());
    const sf::Vector3 before = soldier->transform()->Position();
    soldier->Dodge();
    EXPECT_EQ(soldier->CurrentTactic(), SoldierAI::Tactic::Dodging);
    EXPECT_FALSE(soldier->ShouldDodge());  // cooling down
    Seconds(1);
    const sf::Vector3 moved = soldier->transform()->Position() - before;
    EXPECT_GT(std::abs(moved.x), 1.5f);  // across the line to the player,
    EXPECT_LT(std::abs(moved.z), 0.8f);  // not along it
}

// Soldiers read the enabled points in the order a scan of the scene finds them, so that ties
// between equally good points go the same way.
TEST_F(SoldierTacticsTest, EnabledCoverPointsKeepTheSceneOrder) {
    std::vector<CoverPoint*> points;
    for (const char* name : {"A", "B", "C"}) points.push_back(sf::CreateObject(name)->AddComponent<CoverPoint>());
    EXPECT_EQ(CoverPoint::Enabled(), points);
    points[1]->SetEnabled(false);
    points[0]->gameObject()->SetActive(false);
    EXPECT_EQ(CoverPoint::Enabled(), std::vector<CoverPoint*>{points[2]});
    points[1]->SetEnabled(true);
    points[0]->gameObject()->SetActive(true);
    EXPECT_EQ(CoverPoint::Enabled(), points);
    engine().DestroyImmediate(points[2]->gameObject());
    EXPECT_EQ(CoverPoint::Enabled(), (std::vector<CoverPoint*>{points[0], points[1]}));
}

TEST_F(SoldierTacticsTest, TakesCoverAndFiresOnlyWhenPeeking) {
    Player({0, 0, 20});
    Box("Crate", {0, 0.65f, 8}, {3, 1.3f, 1});
    sf::GameObject* spot = sf::CreateObject("CoverSpot");
    spot->transform().SetPosition({0, 0, 7});
    auto* cover = spot->AddComponent<CoverPoint>();
    sf::NavMesh::Bake();
    Soldier({0, 0, 0}, 0, true);
    soldier->flankAfter = 1000.0f;  // the player camps here; flanking is not what this is about

    std::vector<bool> peekingAtShot;
    sf::soldier::SoldierGun::bulletFactory = [&](const ShotRequest&) {
        peekingAtShot.push_back(soldier->IsPeeking());
        return nullptr;
    };
    Seconds(6);
    ASSERT_EQ(soldier->CurrentTactic(), SoldierAI::Tactic::InCover);
    EXPECT_EQ(soldier->Cover(), cover);
    EXPECT_EQ(cover->Occupant(), soldier);
    EXPECT_LT(sf::Distance(soldier->transform()->Position(), {0, 0, 7}), 1.0f);

    peekingAtShot.clear();
    bool crouched = false, peeked = false;
    for (int i = 0; i < 500; ++i) {
        Frames(1);
        crouched |= !soldier->IsPeeking();
        peeked |= soldier->IsPeeking();
    }
    EXPECT_TRUE(crouched);
    EXPECT_TRUE(peeked);
    ASSERT_FALSE(peekingAtShot.empty());
    for (bool peeking : peekingAtShot) EXPECT_TRUE(peeking);

    // Suppressed: it stays down and holds its fire.
    soldier->SetFireFromCover(false);
    Seconds(3);
    peekingAtShot.clear();
    Seconds(5);
    EXPECT_TRUE(peekingAtShot.empty());
    EXPECT_FALSE(soldier->IsPeeking());
}

}  // namespace

// A player who hides behind a wall and never shoots is still found: after searchAfter the
// squad heads for his area and sees him from round the wall.
TEST_F(SoldierTacticsTest, SearchesForAPlayerItCannotSeeOrHear) {
    Player({0, 0, 12});
    Box("Wall", {0, 1.5f, 9}, {8, 3, 0.5f});
    sf::NavMesh::Bake();
    sf::soldier::SoldierAI* soldier = Soldier({0, 0, 0}, 0, true);
    soldier->searchAfter = 3.0f;
    Frames(50 * 2);
    EXPECT_FALSE(soldier->IsAware()) << "behind the wall it can neither see nor hear him";
    Frames(50 * 15);
    EXPECT_TRUE(soldier->IsAware());

    sf::soldier::SoldierAI* idler = Soldier({20, 0, 0}, 0, true);
    idler->searchAfter = -1.0f;
    Frames(50 * 15);
    EXPECT_LT(sf::Distance(idler->transform()->Position(), {20, 0, 0}), 0.5f) << "a negative delay keeps it idle";
}
