// A dropped weapon is the player's to pick up: only the player walking into it collects it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/session/GameController.h"
#include "game/session/PickUpWeaponItem.h"
#include "platform/engine/physics/PhysicsScene.h"
#include "support/EngineFixture.h"

namespace {

// Listens on the game's event bus for the pick-up event and records what was collected. The bus
// outlives a single test, so the listener is removed again before the engine goes down.
class PickUpWeaponItemTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bus().AddEventListener(EventStringEnum::OnPickUpWeaponItem, Listener());
    }
    void TearDown() override {
        bus().RemoveEventListener(EventStringEnum::OnPickUpWeaponItem, Listener());
        EngineTest::TearDown();
    }
    static EventManager& bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
    // Built anew for adding and for removing, with the same owner and name both times, so that
    // both calls describe the same listener.
    EventCallback<sf::GameObject*, std::string, int> Listener() {
        return EventCallback<sf::GameObject*, std::string, int>(
            this, "PickUpWeaponItemTest",
            [this](sf::GameObject*, std::string name, int index) { collected.push_back(name + "#" + std::to_string(index)); });
    }
    // A body tagged `tag` that floats through the item lying at z = 5.
    void PassThrough(const char* tag) {
        sf::Rigidbody* body = sftest::MakeCrate(tag, {0, 0, 0}, 0.5f);
        body->gameObject()->SetTag(tag);
        // Without this the body would fall below the item on its way.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 5});
        Frames(80);  // 8 m: into the item and out again
    }

    std::vector<std::string> collected;
};

TEST_F(PickUpWeaponItemTest, OnlyThePlayerWalkingInCollectsTheWeapon) {
    sf::BoxCollider* zone = sftest::MakeBox("PickUp_AK", {0, 0, 5}, {1, 1, 1});
    // A trigger reports the contact but doesn't stop the body, which can therefore pass right
    // through.
    zone->isTrigger = true;
    auto* item = zone->gameObject()->AddComponent<PickUpWeaponItem>();
    item->weaponName = "AK";
    item->weaponIndex = 4;
    // The enemy goes first, so the item must still be there for the player afterwards.
    PassThrough("Enemy");
    // The message is built only if the check fails, so front is not called on an empty list.
    EXPECT_TRUE(collected.empty()) << "an enemy collected " << collected.front();
    PassThrough(GameController::kPlayerTag);
    // Exactly one entry, so entering and leaving the zone counts as one pick-up, with the name and
    // index set above.
    EXPECT_EQ(collected, std::vector<std::string>{"AK#4"});
}

}  // namespace
