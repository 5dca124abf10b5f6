// How the player's own aim settings shape the turn in a level: the settings slider turns the
// view sideways and the vertical setting up and down, zoomed in both are scaled by the zoom
// setting, invert-Y flips up and down, and the aim assist slows the turn over an enemy without
// ever turning the view itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/combat/AimSettings.h"
#include "game/combat/MobileInputAdditions.h"
#include "game/foundation/ArchiveData.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/window/Input.h"
#include "platform/fps/FpsScene.h"

namespace {

using sf::fps::MobileInput;

// Start stores the settings and then makes the player, and Turn measures what one frame of finger
// movement does to the view. Expected turns are multiples of the body's degreesPerLookUnit, so the
// tests hold whatever that value is.
class AimTest : public fpstest::FpsTest {
protected:
    void SetUp() override {
        fpstest::FpsTest::SetUp();
        sf::Prefs::Open(data.path());
        MobileInputAdditions::Install();
        // Feeds `finger` in as the look movement: its x for the axis "Mouse X", its y for any
        // other axis asked for.
        MobileInput::LookAxes().Add([this](const std::string& axis) { return axis == "Mouse X" ? finger.x : finger.y; });
        sftest::MakeFloor();
    }
    void TearDown() override {
        // The finger is lifted and a frame run while the scene still stands, so the next test does
        // not begin with a touch held down.
        sf::Input::InjectTouch(0, sf::TouchPhase::Ended, {1000, 100});
        Frames(1);
        fpstest::FpsTest::TearDown();
        MobileInputAdditions::Uninstall();
        // These two are static. The check may refer to a local of the finished test, and settings
        // applied by one test would otherwise carry over to the next.
        AimSettings::enemyUnderCrossHair = nullptr;
        AimSettings::Current() = AimSettings{};
        sf::Prefs::Close();
    }
    // The player comes alive with what the store holds, as in a level.
    void Start(float horizontal, const AimSettings& aim, const std::function<void()>& arm = {}) {
        // Both stores are written before the player is made, because that is when the settings are
        // taken up. `arm` runs between the making and the first frame, the time to hand out
        // weapons.
        ArchiveData::GetInstance().SetSensivityValue(horizontal);
        aim.Save();
        MakePlayer({0, 0, 0}, true);
        if (arm) arm();
        // The touch stays down at one spot; the movement comes from `finger` and not from the
        // touch position.
        sf::Input::InjectTouch(0, sf::TouchPhase::Began, {1000, 100});
        Frames(1);
    }
    // Degrees turned (yaw, pitch) in one frame of a finger moving by `move` look units.
    sf::Vector2 Turn(sf::Vector2 move) {
        // The movement lasts for one frame and is then cleared, so a later frame does not repeat
        // it.
        finger = move;
        const float yaw = body->Yaw(), pitch = body->Pitch();
        Frames(1);
        finger = {0, 0};
        return {body->Yaw() - yaw, body->Pitch() - pitch};
    }

    sftest::TempDir data;
    sf::Vector2 finger{0, 0};
};

TEST_F(AimTest, SidewaysFollowsTheSliderUpAndDownTheVerticalSettingAndZoomScalesBoth) {
    AimSettings aim;
    aim.vertical = 0.3f;
    aim.zoom = 0.25f;
    Start(0.8f, aim);
    // The turn for one look unit at a factor of 1. Sideways the factor is 0.8, and 0.8 x 0.25 =
    // 0.2 when zoomed; up and down it is 0.3, then 0.075.
    const float perUnit = body->degreesPerLookUnit;
    EXPECT_NEAR(Turn({1, 0}).x, perUnit * 0.8f, 1e-3f);
    EXPECT_NEAR(Turn({1, 0}).y, 0.0f, 1e-3f);
    const float pitchTurn = std::abs(Turn({0, 1}).y);
    EXPECT_NEAR(pitchTurn, perUnit * 0.3f, 1e-3f);
    hub->Zoom.TryStart();
    ASSERT_TRUE(hub->Zoom.Active());
    EXPECT_NEAR(Turn({1, 0}).x, perUnit * 0.8f * 0.25f, 1e-3f);
    EXPECT_NEAR(std::abs(Turn({0, 1}).y), perUnit * 0.3f * 0.25f, 1e-3f);
    hub->Zoom.TryStop();
    EXPECT_NEAR(Turn({1, 0}).x, perUnit * 0.8f, 1e-3f) << "out of the scope the full turn again";
}

TEST_F(AimTest, AScopeWithItsOwnZoomedSensitivityTurnsByItAndOtherZoomsByTheGeneralOne) {
    AimSettings aim;
    aim.zoom = 0.5f;
    // A scope's own value replaces the general zoom factor and is not multiplied with it: the
    // Sniper turns at 0.1, not at 0.05.
    aim.scopes["Sniper"] = 0.1f;
    Start(1.0f, aim, [this] {
        AddGun("Sniper", "SniperBullet");
        AddGun("Rifle", "RifleBullet");
        GiveAtLevelStart({{"Sniper", 1}, {"Rifle", 1}});
    });
    Frames(30);
    const float perUnit = body->degreesPerLookUnit;
    hub->Zoom.TryStart();
    ASSERT_TRUE(hub->Zoom.Active());
    // Which gun comes to hand first is left open. The expected factor follows the name, and the
    // second half checks the other gun, so both are covered in either order.
    const std::string held = weapons->CurrentName();
    ASSERT_TRUE(held == "Sniper" || held == "Rifle") << held;
    EXPECT_NEAR(Turn({1, 0}).x, perUnit * (held == "Sniper" ? 0.1f : 0.5f), 1e-3f) << held;
    hub->Zoom.TryStop();
    hub->SetNextWeapon.Try();
    Frames(30);
    const std::string other = weapons->CurrentName();
    ASSERT_NE(other, held);
    hub->Zoom.TryStart();
    ASSERT_TRUE(hub->Zoom.Active());
    EXPECT_NEAR(Turn({1, 0}).x, perUnit * (other == "Sniper" ? 0.1f : 0.5f), 1e-3f) << other;
}

TEST_F(AimTest, InvertYTurnsTheOtherWayUpAndDown) {
    Start(0.5f, AimSettings{});
    // Keeps the signed turn, so the inverted one can be compared as its exact opposite and not
    // just by size.
    const float normal = Turn({0, 1}).y;
    EXPECT_NEAR(std::abs(normal), body->degreesPerLookUnit * 0.5f, 1e-3f) << "no vertical setting: as sideways";
    AimSettings inverted;
    inverted.invertY = true;
    // Applied to the living player, without a new Start, so a change made in mid-level must take
    // hold at once.
    AimSettings::Apply(inverted);
    EXPECT_NEAR(Turn({0, 1}).y, -normal, 1e-3f);
    EXPECT_NEAR(Turn({1, 0}).x, body->degreesPerLookUnit * 0.5f, 1e-3f) << "sideways is not inverted";
}

TEST_F(AimTest, AimAssistSlowsTheTurnOverAnEnemyAndNeverTurnsByItself) {
    bool overEnemy = true;
    // Captured by reference, so the test moves the enemy in and out of the cross-hair by setting
    // the local.
    AimSettings::enemyUnderCrossHair = [&] { return overEnemy; };
    AimSettings aim;
    aim.aimAssist = true;
    Start(0.5f, aim);
    const float full = body->degreesPerLookUnit * 0.5f;
    // Twenty still frames with the assist on and an enemy in sight: a pull towards the target
    // would show up as a turn.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(Turn({0, 0}), sf::Vector2(0, 0)) << "no input, no turn";
    EXPECT_NEAR(Turn({1, 0}).x, full * AimSettings::kAssistSlowdown, 1e-3f);
    overEnemy = false;
    EXPECT_NEAR(Turn({1, 0}).x, full, 1e-3f);
    // Off (the default), an enemy under the cross-hair changes nothing.
    overEnemy = true;
    AimSettings::Apply(AimSettings{});
    EXPECT_NEAR(Turn({1, 0}).x, full, 1e-3f);
}

// Whatever the player set, a finger on the look pad that keeps still turns nothing, zoomed or
// not, over an enemy or not.
TEST_F(AimTest, NoSettingTurnsTheViewWithoutInput) {
    struct Case {
        const char* name;
        float horizontal;
        AimSettings aim;
    };
    AimSettings steep, zoomedFast, inverted, assisted;
    // Factors above 1 would enlarge any stray movement, which makes these the settings most likely
    // to show one.
    steep.vertical = 2.0f;
    zoomedFast.zoom = 3.0f;
    inverted.invertY = true;
    assisted.aimAssist = true;
    for (const Case& c : {Case{"fastest slider", 1.0f, AimSettings{}}, Case{"steep vertical", 1.0f, steep},
                          Case{"fast zoom", 1.0f, zoomedFast}, Case{"invert-Y", 0.5f, inverted},
                          Case{"aim assist", 0.5f, assisted}}) {
        SCOPED_TRACE(c.name);
        // Set for all cases, though it matters most for the one with the assist switched on.
        AimSettings::enemyUnderCrossHair = [] { return true; };
        Start(c.horizontal, c.aim);
        for (bool zoomed : {false, true}) {
            if (zoomed) hub->Zoom.TryStart();
            ASSERT_EQ(hub->Zoom.Active(), zoomed);
            for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Turn({0, 0}), sf::Vector2(0, 0)) << "zoomed " << zoomed;
        }
        hub->Zoom.TryStop();
        // Guards against an empty success: a player whose controls did not work at all would also
        // have stood still above.
        ASSERT_GT(std::abs(Turn({1, 1}).x), 0.0f) << "the same player turns with input";
        // Each case makes its own player, so the touch is lifted and the old body destroyed, with
        // a frame in between, before the next Start.
        sf::Input::InjectTouch(0, sf::TouchPhase::Ended, {1000, 100});
        sf::Destroy(body->gameObject());
        Frames(1);
    }
}

TEST(AimSettingsStore, DefaultsWhenNothingIsStoredAndStoredValuesReadBack) {
    sftest::TempDir data;
    sf::Prefs::Open(data.path());
    const AimSettings fresh = AimSettings::Load();
    EXPECT_FALSE(fresh.aimAssist) << "the aim assist is off until the player turns it on";
    EXPECT_FALSE(fresh.invertY);
    // VerticalFor is given the slider's value and hands it back while no vertical setting is
    // stored.
    EXPECT_FLOAT_EQ(fresh.VerticalFor(0.6f), 0.6f) << "unset, up and down turns as sideways does";
    AimSettings mine;
    mine.vertical = 0.7f;
    mine.zoom = 0.4f;
    mine.invertY = mine.aimAssist = true;
    mine.scopes["Sniper"] = 0.15f;
    mine.Save();
    const AimSettings back = AimSettings::Load();
    EXPECT_FLOAT_EQ(back.vertical, 0.7f);
    EXPECT_FLOAT_EQ(back.zoom, 0.4f);
    EXPECT_TRUE(back.invertY && back.aimAssist);
    // The Sniper has its own entry, so the general 0.4 must not show through here.
    EXPECT_FLOAT_EQ(back.ZoomFor("Sniper"), 0.15f);
    EXPECT_FLOAT_EQ(back.ZoomFor("Rifle"), 0.4f) << "a scope never set takes the general factor";
    sf::Prefs::Close();
}

}  // namespace
