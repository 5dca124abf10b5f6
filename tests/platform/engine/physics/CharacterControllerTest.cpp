// The player's capsule: walking, walls, steps and slopes.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector3;

// Walks its controller forward every frame with gravity, like the first-person player.
class Walker : public sf::Component {
public:
    Vector3 direction{0, 0, 1};
    // Metres per second; it holds only while direction has unit length, as the two are multiplied.
    float speed = 2.0f;
    // Counts the frames in which a move touched something sideways, not the separate contacts.
    int touchedSides = 0;

protected:
    void Update() override {
        auto* cc = GetComponent<sf::CharacterController>();
        const float dt = sf::Time::deltaTime();
        // The grounded state read here dates from before this frame's move. On the ground a steady
        // -1 m/s presses the capsule down, 0.02 m in a 0.02 s frame, so that the move keeps
        // meeting the floor; in the air gravity adds up from frame to frame.
        fall_ = cc->isGrounded() ? -1.0f : fall_ + sf::Physics::gravity.y * dt;
        const int flags = cc->Move(direction * (speed * dt) + Vector3(0, fall_ * dt, 0));
        if (flags & sf::kCollidedSides) ++touchedSides;
    }

private:
    float fall_ = 0;
};

class CharacterControllerTest : public sftest::EngineTest {
protected:
    // A player whose feet stand at `feet`.
    Walker* MakePlayer(const Vector3& feet) {
        sf::GameObject* o = sf::CreateObject("Player");
        o->SetTag("Player");
        o->transform().SetPosition(feet);
        auto* cc = o->AddComponent<sf::CharacterController>();
        // Half the height above the origin, so the capsule's bottom lies at the object's position
        // and Feet can return that position directly.
        cc->center = {0, 1, 0};
        cc->radius = 0.4f;
        cc->height = 2.0f;
        return o->AddComponent<Walker>();
    }
    static Vector3 Feet(Walker* w) { return w->transform()->Position(); }
};

TEST_F(CharacterControllerTest, WalksOnFlatGroundAndStaysGrounded) {
    sftest::MakeFloor();
    Walker* player = MakePlayer({0, 0.1f, 0});
    // One second at 2 m/s, hence z = 2. The start 0.1 m up makes the player land first.
    Frames(50);
    auto* cc = player->GetComponent<sf::CharacterController>();
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet(player).z, 2.0f, 0.1f);
    EXPECT_NEAR(Feet(player).y, 0.0f, 0.1f);
    EXPECT_NEAR(cc->velocity().z, 2.0f, 0.05f);
    EXPECT_EQ(player->touchedSides, 0);
}

TEST_F(CharacterControllerTest, IsStoppedByAWallAndSlidesAlongIt) {
    sftest::MakeFloor();
    sftest::MakeBox("Wall", {0, 1.5f, 3.5f}, {20, 3, 1});
    Walker* player = MakePlayer({0, 0, 0});
    // Six metres of walking, far more than the way to the wall's face at 3.5 - 0.5 = 3. The centre
    // has to stop a radius earlier, short of 2.6.
    Frames(150);
    EXPECT_NEAR(Feet(player).z, 3.0f - 0.4f, 0.1f);
    EXPECT_LT(Feet(player).z, 3.0f - 0.4f);
    EXPECT_GT(player->touchedSides, 0);

    // Walking diagonally into the wall slides along it.
    player->direction = glm::normalize(Vector3(1, 0, 1));
    const float x0 = Feet(player).x;
    // The sideways share of the speed is 2 * 0.707, about 1.41 m in this second; 1.2 leaves some
    // room for loss along the wall.
    Frames(50);
    EXPECT_GT(Feet(player).x - x0, 1.2f);
    EXPECT_LT(Feet(player).z, 3.0f - 0.4f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.6f, false}}) {
        // Clears the previous case's floor, step and player, so pointers from that round must not
        // be used after this.
        sf::Engine::Reset();
        sftest::MakeFloor();
        sftest::MakeBox("Step", {0, c.stepHeight / 2, 6}, {10, c.stepHeight, 8});
        Walker* player = MakePlayer({0, 0, 0});
        Frames(100);  // 4 m of walking; the step begins at 2 m
        if (c.climbs) {
            EXPECT_GT(Feet(player).z, 3.5f) << c.stepHeight;
            EXPECT_NEAR(Feet(player).y, c.stepHeight, 0.1f) << c.stepHeight;
        } else {
            // Blocked at the edge, the centre stays a radius of 0.4 before z = 2, so about 1.6 at
            // most.
            EXPECT_LT(Feet(player).z, 2.0f - 0.39f) << c.stepHeight;
            EXPECT_NEAR(Feet(player).y, 0.0f, 0.1f) << c.stepHeight;
        }
    }
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{25.0f, true}, Case{60.0f, false}}) {
        sf::Engine::Reset();
        sftest::MakeFloor();
        // A long ramp rising toward +z, its foot at z = 2.
        sf::BoxCollider* ramp = sftest::MakeBox("Ramp", {0, 0, 0}, {10, 0.2f, 20});
        const float a = glm::radians(c.degrees);
        ramp->transform()->SetRotation(sf::Euler(-c.degrees, 0, 0));
        // Places the centre so that the top face's lower edge lies at y = 0, close to z = 2. The
        // sine and cosine of the half length 10 lift and advance the centre, and the 0.1 term
        // takes off the half thickness. At 25 degrees this gives y = 4.14 and z = 11.06.
        ramp->transform()->SetPosition({0, 10.0f * std::sin(a) - 0.1f * std::cos(a), 2.0f + 10.0f * std::cos(a)});
        Walker* player = MakePlayer({0, 0, 0});
        Frames(150);
        // Six metres of walking leave about 4 m for the ramp. At 25 degrees a height of 0.8 needs
        // only 1.7 m of that.
        if (c.climbs)
            EXPECT_GT(Feet(player).y, 0.8f) << c.degrees;
        else
            EXPECT_LT(Feet(player).y, 0.5f) << c.degrees;
    }
}

}  // namespace
