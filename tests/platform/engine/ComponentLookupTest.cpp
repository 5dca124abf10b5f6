// Looking components up by type: the answer is remembered per concrete class, and must stay right
// for interfaces that sit at an offset inside the component and for classes that are not a match.
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRoster.h"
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

class Listed : public sf::Component {
    sf::ComponentRoster<Listed>::Entry rosterEntry_{this};
};
class ListedLater : public Listed {};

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

// The roster must answer what the scene-wide scan answers, in its order, however the
// members were made, parented, switched off and destroyed.
TEST_F(ComponentLookupTest, RosterAnswersAsTheSceneScan) {
    sf::GameObject* first = sf::CreateObject("first");
    sf::GameObject* second = sf::CreateObject("second", &first->transform());
    sf::GameObject* third = sf::CreateObject("third");
    sf::GameObject* fourth = sf::CreateObject("fourth");
    // Added out of object order, two on one object, a subclass, and other components between.
    third->AddComponent<Listed>();
    second->AddComponent<Lamp>();
    second->AddComponent<ListedLater>();
    first->AddComponent<Listed>();
    second->AddComponent<Listed>();
    Listed* doomed = fourth->AddComponent<Listed>();
    const auto same = [] { return sf::ComponentRoster<Listed>::Live() == sf::Engine::Get().FindObjectsOfType<Listed>(); };
    EXPECT_EQ(sf::ComponentRoster<Listed>::Live().size(), 5u);
    EXPECT_TRUE(same());
    first->SetActive(false);  // takes `second` along
    EXPECT_EQ(sf::ComponentRoster<Listed>::Live().size(), 2u);
    EXPECT_TRUE(same());
    first->SetActive(true);
    sf::Destroy(doomed);  // gone at once, freed at the end of the frame
    EXPECT_TRUE(same());
    sf::Destroy(third);
    EXPECT_TRUE(same());
    Frames(1);
    EXPECT_EQ(sf::ComponentRoster<Listed>::Live().size(), 3u);
    EXPECT_TRUE(same());
}

}  // namespace
