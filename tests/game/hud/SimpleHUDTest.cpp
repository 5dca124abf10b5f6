// The heads-up display over a small level: labels from the player's hub and the level's global
// queries, the clock's pulse, the hurt overlay and the head-shot banner.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/SimpleHUD.h"
#include "game/session/Health.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/PlayerEventHandler.h"
#include "support/EngineFixture.h"

namespace {

// Waits are counted in frames of 0.02 s, so half a second is 25 frames and the integer quarter
// second is 12.
constexpr int kFramesPerSecond = 50;

// The fixture plays both sources the display reads: the player's event handler and the global
// queries. Tests change timeLeft or the player's values, run a frame, and then read the labels by
// child name.
class SimpleHUDTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::Prefs::Open(data.path());
        // The event hub is shared by the whole process. It is cleared before the hooks and queries
        // go in, so only leftovers of an earlier test are wiped and not this test's own
        // registrations.
        sf::fps::GlobalEvents::Instance().Clear();
        SimpleHUD::InstallHooks();
        auto& events = sf::fps::GlobalEvents::Instance();
        // The query reads the fixture's timeLeft at each call, so a test moves the clock by
        // assigning that member. The lambda holds this, which is why TearDown has to clear the hub
        // before the fixture is gone.
        events.RegisterQuery<int>("GetTimeLeft", {this, "time"}, [this] { return timeLeft; });
        events.RegisterQuery<std::string>("GetEnemyInfo", {this, "info"}, [] { return std::string("5/7"); });

        sf::GameObject* playerObject = sf::CreateObject("Player");
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<sf::fps::PlayerEventHandler>();
        damage = playerObject->AddComponent<sf::fps::PlayerDamageHandler>();

        root = sf::CreateObject("LevelHud");
        root->AddComponent<sf::RectTransform>();
        root->AddComponent<sf::Canvas>();
        // Text_Level gets a Text like the others but is not assigned to a field of the display
        // below, which makes it the case of an unassigned label.
        for (const char* name : {"Text_Clock", "Text_Enemy", "Text_Health", "Text_Ammo", "Text_Level"}) Child(name)->AddComponent<sf::Text>();
        Child("Image_HurtSelf")->AddComponent<sf::Image>();
        // The banner and the settings object are created active. A test that finds them inactive
        // therefore proves that the display hid them.
        banner = Child("HeadShoot");
        Child("Setting");
        // The display wakes once its fields are read, as a template would create it.
        root->SetActive(false);
        hud = root->AddComponent<SimpleHUD>();
        hud->clockText = Label("Text_Clock");
        hud->enemyText = Label("Text_Enemy");
        hud->hpText = Label("Text_Health");
        hud->clipText = Label("Text_Ammo");
        root->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The queries and the head-shot hook live in static state and would outlast the fixture,
        // so both are emptied here. The preferences are closed while the temporary folder, a
        // member, still exists.
        sf::fps::GlobalEvents::Instance().Clear();
        Health::onHeadShot = nullptr;
        sf::Prefs::Close();
    }
    sf::GameObject* Child(const char* name) {
        sf::GameObject* o = sf::CreateObject(name, &root->transform());
        o->AddComponent<sf::RectTransform>();
        return o;
    }
    // The lookup goes through the root's children and is not checked for null, so the name must be
    // one of the children built in SetUp.
    sf::Text* Label(const char* name) const { return root->transform().Find(name)->gameObject()->GetComponent<sf::Text>(); }
    std::string Shown(const char* name) const { return Label(name)->GetText(); }
    bool HurtVisible() const { return root->transform().Find("Image_HurtSelf")->gameObject()->ActiveSelf(); }

    sftest::TempDir data;
    int timeLeft = 90;
    sf::fps::PlayerEventHandler* player = nullptr;
    sf::fps::PlayerDamageHandler* damage = nullptr;
    sf::GameObject* root = nullptr;
    sf::GameObject* banner = nullptr;
    SimpleHUD* hud = nullptr;
};

TEST_F(SimpleHUDTest, LabelsFollowThePlayerAndTheLevel) {
    struct Case {
        int weaponIndex, loaded, spare;
        float health;
        const char* ammo;
        const char* hp;
    };
    // Weapon index 0 shows 0/0 even with 7 and 30 rounds set, while index 2 shows the real 7/30.
    // Health is cut to a whole number rather than rounded, 57.9 giving 57, and -3 is shown as 0.
    for (const Case& c : {Case{0, 7, 30, -3.0f, "0/0", "0"}, Case{2, 7, 30, 57.9f, "7/30", "57"},
                          Case{1, 0, 0, 100.0f, "0/0", "100"}}) {
        player->CurrentWeaponIndex.Set(c.weaponIndex);
        player->CurrentWeaponLoaded.Set(c.loaded);
        player->CurrentWeaponSpare.Set(c.spare);
        player->Health.Set(c.health);
        Frames(1);
        EXPECT_EQ(Shown("Text_Ammo"), c.ammo) << c.weaponIndex;
        EXPECT_EQ(Shown("Text_Health"), c.hp) << c.health;
    }
    EXPECT_EQ(Shown("Text_Enemy"), "5/7");
    EXPECT_EQ(Shown("Text_Clock"), "01:30");
    EXPECT_EQ(Shown("Text_Level"), "") << "a label the scene leaves out is not written";
    EXPECT_FALSE(root->transform().Find("Setting")->gameObject()->ActiveSelf()) << "the settings start hidden";
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(SimpleHUDTest, TheClockPulsesOnlyBelowTheThreshold) {
    timeLeft = 15;
    Frames(1);
    EXPECT_FALSE(hud->ClockPulsing()) << "15 s left is not low yet";
    EXPECT_EQ(Shown("Text_Clock"), "00:15");
    timeLeft = 14;
    Frames(1);
    EXPECT_TRUE(hud->ClockPulsing());
    // The pulse has already run for one frame, so this is a colour near its start. Half a second
    // later green must be lower.
    const sf::Color start = Label("Text_Clock")->color;
    Frames(kFramesPerSecond / 2);
    EXPECT_LT(Label("Text_Clock")->color.g, start.g) << "the colour moves towards the warning red";
    // Reaching zero must not end the pulse by itself; the three seconds that follow would reveal a
    // pulse that ran only once.
    timeLeft = 0;
    Frames(kFramesPerSecond * 3);
    EXPECT_TRUE(hud->ClockPulsing()) << "the pulse runs until the level ends";
    timeLeft = 20;
    Frames(1);
    EXPECT_FALSE(hud->ClockPulsing()) << "time back above the threshold stops it";
}

TEST_F(SimpleHUDTest, TheHurtOverlayStaysHalfASecondAfterTheLastHit) {
    EXPECT_FALSE(HurtVisible());
    damage->Damage({.amount = 10.0f});
    Frames(1);
    EXPECT_TRUE(HurtVisible());
    Frames(kFramesPerSecond / 4);
    damage->Damage({.amount = 10.0f});  // a new hit restarts the full half second
    // By the next check 1 + 12 + 23 = 36 frames, or 0.72 s, have passed since the first hit, so
    // the overlay is up only if the second hit restarted the wait. That hit is then 23 frames old,
    // and three more take it past the 25-frame limit.
    Frames(kFramesPerSecond / 2 - 2);
    EXPECT_TRUE(HurtVisible());
    Frames(3);
    EXPECT_FALSE(HurtVisible());

    damage->Damage({.amount = 500.0f});  // a killing hit shows nothing
    Frames(1);
    EXPECT_FALSE(HurtVisible());
}

TEST_F(SimpleHUDTest, TwoHeadShotsASecondApartKeepTheBannerUntilTwoAndAHalfSecondsAfterTheSecond) {
    // The test calls the static hook directly, as no enemy exists here. It relies on InstallHooks
    // having filled it in SetUp, since calling an empty function would throw.
    Health::onHeadShot();
    Frames(1);
    EXPECT_TRUE(banner->ActiveSelf());
    Frames(kFramesPerSecond);
    Health::onHeadShot();
    Frames(2 * kFramesPerSecond);  // 3 s after the first: its hide was cancelled
    EXPECT_TRUE(banner->ActiveSelf());
    // This brings the wait since the second head shot to 127 frames, or 2.54 s, just past the
    // limit of 2.5 s.
    Frames(kFramesPerSecond / 2 + 2);
    EXPECT_FALSE(banner->ActiveSelf());
}

}  // namespace
