// Weapons as inventory items: wielding by display name, the level-start hand-out, switching,
// shots through the projectile factory, reloading from spare units, melee, casings.
#include <gtest/gtest.h>

#include <any>

#include "FpsScene.h"
#include "platform/engine/Log.h"

namespace {

using sf::fps::ProjectileRequest;

// Stands in for the game's bullet: notes the source it is told.
class SourceNote : public sf::Component {
public:
    // Null until the message arrives, then the object named by the latest one; told counts how
    // many came.
    sf::GameObject* source = nullptr;
    int told = 0;

protected:
    // Other message names return false. The cast needs exactly sf::GameObject* in the any; another
    // pointer type, even a const one, makes any_cast throw std::bad_any_cast.
    bool OnMessage(std::string_view name, const std::any& arg) override {
        if (name != sf::fps::kSetSourceMessage) return false;
        source = std::any_cast<sf::GameObject*>(arg);
        ++told;
        return true;
    }
};

class WeaponsTest : public fpstest::FpsTest {
protected:
    // The guns are only created here. None is owned until a test hands it out, so each test
    // decides what the player holds.
    void SetUp() override {
        fpstest::FpsTest::SetUp();
        sftest::MakeFloor();
        MakePlayer();
        // Starts with 5 rounds loaded and hits for 3. Later expectations rest on both: 4 loaded
        // after one shot, and a crate of 100 health left at 97.
        pistol = AddGun("Pistol", "PistolBullet", 5, 3);
        rifle = AddGun("Rifle", "RifleBullet", 30);
        knife = AddGun("Knife", "");
    }
    // Makes the factory create a noting bullet for every request.
    void CountRequests() {
        // The factory is static and the lambda captures this fixture, so it must not be called
        // once the fixture is gone. Each call adds one entry to requests and one to bullets, so
        // equal indexes belong to the same shot until a test clears one of them.
        sf::fps::Shooter::projectileFactory = [this](const ProjectileRequest& r) {
            requests.push_back(r);
            sf::GameObject* bullet = sf::CreateObject("Bullet");
            // Only position and rotation are set here. A scale seen on the bullet later was
            // therefore put there by the shooter.
            bullet->transform().SetPositionAndRotation(r.position, r.rotation);
            bullets.push_back(bullet->AddComponent<SourceNote>());
            return bullet;
        };
    }
    sf::GameObject* pistol = nullptr;
    sf::GameObject* rifle = nullptr;
    sf::GameObject* knife = nullptr;
    std::vector<ProjectileRequest> requests;
    // Not owned: the components belong to the bullet objects in the scene.
    std::vector<SourceNote*> bullets;
};

TEST_F(WeaponsTest, NothingIsWieldedUntilTheLevelStartGivesWeapons) {
    Frames(3);
    EXPECT_EQ(weapons->Current(), nullptr);
    // Index 0 means that no weapon is wielded.
    EXPECT_EQ(hub->CurrentWeaponIndex.Get(), 0);
    EXPECT_FALSE(pistol->ActiveSelf());
    EXPECT_FALSE(hub->SetWeaponByName.Try("Pistol")) << "not owned";
}

TEST_F(WeaponsTest, TheFirstWeaponGivenIsWieldedAndOthersOnlyWhenOwned) {
    // The game gives the last-used weapon first, then the others (0 = known, not owned).
    GiveAtLevelStart({{"Rifle", 1}, {"Pistol", 1}, {"Knife", 0}});
    Frames(1);
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Rifle");
    // The rifle is the second gun added in SetUp, and counting starts at 1 because 0 stands for
    // none.
    EXPECT_EQ(hub->CurrentWeaponIndex.Get(), 2);
    EXPECT_TRUE(rifle->ActiveSelf());
    EXPECT_FALSE(pistol->ActiveSelf());

    EXPECT_TRUE(hub->SetWeaponByName.Try("Pistol"));
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Pistol");
    EXPECT_TRUE(pistol->ActiveSelf());
    EXPECT_FALSE(rifle->ActiveSelf());

    EXPECT_FALSE(hub->SetWeaponByName.Try("Knife")) << "known with amount 0";
    EXPECT_FALSE(hub->SetWeaponByName.Try("Bazooka")) << "no such weapon";
    // A refused switch leaves the wielded weapon as it was.
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Pistol");
}

TEST_F(WeaponsTest, NextAndPreviousSkipWeaponsNotHeldAndWrapAround) {
    GiveAtLevelStart({{"Pistol", 1}, {"Knife", 1}});
    Frames(1);
    ASSERT_EQ(hub->CurrentWeaponName.Get(), "Pistol");
    // Pistol, rifle and knife are in that order. Next passes over the rifle to the knife, next
    // again runs off the end back to the pistol, and previous from the pistol wraps to the knife.
    EXPECT_TRUE(hub->SetNextWeapon.Try());
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Knife") << "the rifle is skipped";
    EXPECT_TRUE(hub->SetNextWeapon.Try());
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Pistol") << "wraps around";
    EXPECT_TRUE(hub->SetPrevWeapon.Try());
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Knife");
    hub->ClearWeapon.Try();
    EXPECT_EQ(hub->CurrentWeaponIndex.Get(), 0);
    EXPECT_FALSE(knife->ActiveSelf());
}

TEST_F(WeaponsTest, TakingAWeaponOutTakesItsWieldTime) {
    // Set before the switch, so that this switch takes half a second.
    rifle->GetComponent<sf::fps::Weapon>()->wieldTime = 0.5f;
    GiveAtLevelStart({{"Pistol", 1}, {"Rifle", 1}});
    CountRequests();
    Frames(1);
    hub->SetWeaponByName.Try("Rifle");
    EXPECT_LT(weapons->SwitchProgress(), 0.1f);
    EXPECT_FALSE(hub->Fire.Try()) << "not ready while coming out";
    // 13 frames of 0.02 s are 0.26 s, and 0.26 / 0.5 gives 0.52.
    Frames(13);
    EXPECT_NEAR(weapons->SwitchProgress(), 0.52f, 0.05f);
    // 26 frames are 0.52 s, past the wield time. Progress stops at exactly 1 instead of running on
    // to 1.04, and the weapon may fire.
    Frames(13);
    EXPECT_FLOAT_EQ(weapons->SwitchProgress(), 1.0f);
    EXPECT_TRUE(hub->Fire.Try());
}

TEST_F(WeaponsTest, OneShotAsksTheFactoryOnceWithTheProjectileCountAsDamage) {
    GiveAtLevelStart({{"Pistol", 1}});
    CountRequests();
    pistol->GetComponent<sf::fps::Shooter>()->projectileScale = 2.0f;
    // Must exist before the shot, or the "fired" line would not be counted.
    sf::log::Capture log;
    Frames(1);
    ASSERT_TRUE(hub->Fire.Try());

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FLOAT_EQ(requests[0].damage, 3.0f);
    EXPECT_EQ(requests[0].templatePath, "Game/Bullet/Pistol");
    EXPECT_EQ(requests[0].shooter, pistol->GetComponent<sf::fps::Shooter>());
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->told, 1);
    // The shooter sits on the pistol, but by default the hit is credited to the root above it,
    // here the player's body.
    EXPECT_EQ(bullets[0]->source, body->gameObject()) << "credited to the root object";
    EXPECT_FLOAT_EQ(bullets[0]->transform()->LocalScale().x, 2.0f);
    EXPECT_EQ(log.Count("fired Bullet"), 1u);
    EXPECT_EQ(hub->CurrentWeaponLoaded.Get(), 4);
}

TEST_F(WeaponsTest, ASemiAutomaticFiresOncePerPressAnAutomaticKeepsFiring) {
    GiveAtLevelStart({{"Pistol", 1}, {"Rifle", 1}});
    CountRequests();
    rifle->GetComponent<sf::fps::Shooter>()->firingType = sf::fps::FiringType::Automatic;
    // Shots per second: half a second held at 10 gives 5. The check allows one more or less for
    // where the first and last shots fall on the frames.
    rifle->GetComponent<sf::fps::Shooter>()->fireRate = 10.0f;
    Frames(1);
    hub->Attack.TryStart();
    Frames(25);  // half a second held
    EXPECT_EQ(requests.size(), 1u);
    // Released before the switch, so that the rifle's shots start from a press of their own.
    hub->Attack.TryStop();

    // Only requests is emptied. bullets still starts with the pistol's bullet, so the check below
    // reads the newest one, which is the rifle's.
    requests.clear();
    hub->SetWeaponByName.Try("Rifle");
    hub->Attack.TryStart();
    Frames(25);
    EXPECT_NEAR(static_cast<double>(requests.size()), 5.0, 1.0);
    EXPECT_FALSE(bullets.empty());
    EXPECT_EQ(bullets.back()->source, body->gameObject());
}

TEST_F(WeaponsTest, CreditingTheWeaponItselfWhenTheRootIsNotCredited) {
    GiveAtLevelStart({{"Pistol", 1}});
    CountRequests();
    // With this off, the source is the object that carries the Shooter instead of its root.
    pistol->GetComponent<sf::fps::Shooter>()->creditRootObject = false;
    Frames(1);
    hub->Fire.Try();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->source, pistol);
}

TEST_F(WeaponsTest, ReloadingTakesOnlyTheUnitsNeededAndStopsWhenNoneAreLeft) {
    GiveAtLevelStart({{"Pistol", 1}});
    CountRequests();
    inventory->AddUnits("PistolBullet", 7);
    auto* reloader = pistol->GetComponent<sf::fps::Reloader>();
    // Only the explicit Reload calls may fill the clip here; an automatic reload would upset the
    // counts.
    reloader->autoReload = false;
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(hub->Fire.Try());
        // 0.4 s between shots, enough for the pistol to be ready again.
        Frames(20);
    }
    ASSERT_EQ(hub->CurrentWeaponLoaded.Get(), 2);
    ASSERT_TRUE(hub->Reload.TryStart());
    EXPECT_FALSE(hub->Fire.Try()) << "no shot while reloading";
    // 0.6 s, longer than the reload takes. The clip had 5 - 3 = 2, so it takes 3 units and leaves
    // 7 - 3 = 4 spare.
    Frames(30);
    EXPECT_FALSE(hub->Reload.Active());
    EXPECT_EQ(hub->CurrentWeaponLoaded.Get(), 5);
    EXPECT_EQ(hub->CurrentWeaponSpare.Get(), 4) << "three taken of seven";

    ASSERT_FALSE(hub->Reload.TryStart()) << "a full clip does not reload";
    // Emptied directly, without shots. The clip now wants 5 but only 4 are spare, so it ends at 4
    // loaded and 0 spare.
    reloader->loaded = 0;
    ASSERT_TRUE(hub->Reload.TryStart());
    Frames(30);
    EXPECT_EQ(hub->CurrentWeaponLoaded.Get(), 4) << "only four were left";
    EXPECT_EQ(hub->CurrentWeaponSpare.Get(), 0);
    reloader->loaded = 0;
    EXPECT_FALSE(hub->Reload.TryStart()) << "nothing left to load";
    EXPECT_FALSE(hub->Fire.Try()) << "an empty clip does not fire";
}

TEST_F(WeaponsTest, AnEmptyClipReloadsByItselfWhileUnitsRemain) {
    GiveAtLevelStart({{"Pistol", 1}});
    CountRequests();
    inventory->AddUnits("PistolBullet", 2);
    // One round left, so a single shot empties the clip and sets off the reload.
    pistol->GetComponent<sf::fps::Reloader>()->loaded = 1;
    Frames(1);
    ASSERT_TRUE(hub->Fire.Try());
    Frames(2);
    EXPECT_TRUE(hub->Reload.Active());
    Frames(30);
    // Both spare units go in, although the clip has room for 5.
    EXPECT_EQ(hub->CurrentWeaponLoaded.Get(), 2);
    EXPECT_EQ(hub->CurrentWeaponSpare.Get(), 0);
}

TEST_F(WeaponsTest, WithoutAFactoryAShotIsARayThatDamagesWhatItHits) {
    // CountRequests is not called, so no factory takes the shot and it is resolved as a ray.
    GiveAtLevelStart({{"Pistol", 1}});
    sf::BoxCollider* crate = sftest::MakeBox("Crate", {0, 1.6f, 5}, {1, 1, 1});
    auto* crateHealth = crate->gameObject()->AddComponent<sf::fps::DamageHandler>();
    Frames(1);
    ASSERT_TRUE(hub->Fire.Try());
    // Full health of 100 less the pistol's damage of 3; the ray hits at once, with no frame in
    // between.
    EXPECT_FLOAT_EQ(crateHealth->Health(), 97.0f);
}

TEST_F(WeaponsTest, AMeleeSwingStrikesOnceAtItsImpactMoment) {
    GiveAtLevelStart({{"Knife", 1}});
    knife->AddComponent<sf::fps::MeleeAttack>()->damage = 40.0f;
    sf::BoxCollider* crate = sftest::MakeBox("Crate", {0, 1.6f, 1.2f}, {1, 1, 1});
    auto* crateHealth = crate->gameObject()->AddComponent<sf::fps::DamageHandler>();
    Frames(1);
    ASSERT_TRUE(hub->Fire.Try());
    // 0.1 s into the swing nothing has landed yet, neither the strike nor the knife's own ray.
    Frames(5);
    EXPECT_FLOAT_EQ(crateHealth->Health(), 100.0f) << "before the impact moment";
    Frames(20);
    // The knife's own shooter fired from the eyes too (a ray of 1 without a factory).
    EXPECT_FLOAT_EQ(crateHealth->Health(), 100.0f - 40.0f - 1.0f);

    int hooked = 0;
    // Static, and it captures a local by reference, so it must not be called after this test
    // returns.
    sf::fps::MeleeAttack::onImpact = [&](sf::fps::MeleeAttack&) { ++hooked; };
    // Lets the first swing run out, so that the next Fire is accepted.
    Frames(10);
    ASSERT_TRUE(hub->Fire.Try());
    Frames(20);
    EXPECT_EQ(hooked, 1);
    // Still 100 - 40 - 1 from the first swing: with the hook set, the second takes off neither the
    // 40 nor the 1.
    EXPECT_FLOAT_EQ(crateHealth->Health(), 59.0f) << "the hook replaces the default strike";
}

TEST_F(WeaponsTest, EveryShotEjectsOneCasingThroughTheCasingFactory) {
    GiveAtLevelStart({{"Pistol", 1}});
    CountRequests();
    pistol->AddComponent<sf::fps::ShellEjector>()->casingTemplate = "Game/Shell/Pistol";
    std::vector<std::string> casings;
    // Also static and bound to a local of this test. It keeps only the template name, which is
    // enough to count casings and see which kind was asked for.
    sf::fps::ShellEjector::casingFactory = [&](const sf::Vector3&, const sf::Quaternion&, const std::string& t) {
        casings.push_back(t);
    };
    Frames(1);
    hub->Fire.Try();
    // Without this wait the second Fire could come before the pistol is ready, and only one casing
    // would be seen.
    Frames(20);
    hub->Fire.Try();
    EXPECT_EQ(casings, (std::vector<std::string>{"Game/Shell/Pistol", "Game/Shell/Pistol"}));
}

TEST_F(WeaponsTest, LosingTheWieldedWeaponsItemPutsItAway) {
    GiveAtLevelStart({{"Pistol", 1}, {"Rifle", 1}});
    Frames(1);
    ASSERT_EQ(hub->CurrentWeaponName.Get(), "Pistol");
    // Takes effect at once, with no frame in between: the pistol is put away and the rifle, still
    // held, is wielded in its place.
    inventory->RemoveItem("Pistol");
    EXPECT_EQ(hub->CurrentWeaponName.Get(), "Rifle");
}

}  // namespace
