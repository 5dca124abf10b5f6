// Looking components up by type: the answer is remembered per concrete class, and must stay right
// for interfaces that sit at an offset inside the component and for classes that are not a match.
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

struct Damageable {
    virtual ~Damageable() = default;
    virtual int Hits() const = 0;
    int padding[3] = {1, 2, 3};  // keeps the interface at a real offset from the component
};

class Crate : public sf::Component, public Damageable {
public:
    int Hits() const override { return 7; }
};
class Lamp : public sf::Component {};
class Barrel : public Crate {};

using ComponentLookupTest = sftest::EngineTest;

TEST_F(ComponentLookupTest, InterfacesAndSubclassesAreFoundTheSameEveryTime) {
    sf::GameObject* a = sf::CreateObject("A");
    Lamp* lamp = a->AddComponent<Lamp>();
    Crate* crate = a->AddComponent<Crate>();
    sf::GameObject* b = sf::CreateObject("B");
    Barrel* barrel = b->AddComponent<Barrel>();
    for (int round = 0; round < 3; ++round) {  // the first round works it out, the others remember
        SCOPED_TRACE(round);
        Damageable* hit = a->GetComponent<Damageable>();
        ASSERT_EQ(hit, static_cast<Damageable*>(crate));
        EXPECT_EQ(hit->Hits(), 7);
        EXPECT_EQ(a->GetComponent<Lamp>(), lamp);
        EXPECT_EQ(a->GetComponent<Barrel>(), nullptr);
        EXPECT_EQ(b->GetComponent<Damageable>(), static_cast<Damageable*>(barrel));
        EXPECT_EQ(b->GetComponent<Crate>(), barrel);
        EXPECT_EQ(b->GetComponent<Lamp>(), nullptr);
        EXPECT_EQ(a->GetComponents<sf::Component>().size(), 2u);
    }
}

}  // namespace
