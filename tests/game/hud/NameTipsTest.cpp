// The aimed-enemy labels over a small physics scene: a camera, an enemy with a bone on the enemy
// layer, and a wall that can stand between them.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/EnemyNameTips.h"
#include "game/hud/NameTips.h"
#include "game/session/Health.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/fps/PlayerEventHandler.h"
#include "support/EngineFixture.h"

namespace {

// The scene is laid out along the z axis: the eye at 0, the wall at 6 and the enemy at 12. A test
// adds the label component it wants to labelObject, then moves the enemy, the wall or the health
// and runs frames before reading the label.
class NameTipsTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::GameObject* player = sf::CreateObject("Player");
        player->SetTag("Player");
        player->AddComponent<sf::fps::PlayerEventHandler>();
        sf::GameObject* eye = sf::CreateObject("FirstPersonCamera", &player->transform());
        eye->transform().SetLocalPosition({0, 1.6f, 0});
        eye->AddComponent<sf::Camera>();

        enemy = sf::CreateObject("Rifleman");
        enemy->transform().SetPosition({0, 0, 12});
        health = enemy->AddComponent<Health>();
        // The collider and the enemy layer sit on this child bone, while Health and the name sit
        // on the root, so a hit on the bone has to be traced up to its parent. The box spans
        // heights 1.1 to 1.9, which takes in the eye's height of 1.6.
        sf::GameObject* chest = sf::CreateObject("Spine", &enemy->transform());
        chest->transform().SetLocalPosition({0, 1.5f, 0});
        chest->SetLayer(NameTips::kEnemyLayer);
        chest->AddComponent<sf::BoxCollider>()->size = {0.6f, 0.8f, 0.4f};

        wall = sf::CreateObject("Wall");
        wall->transform().SetPosition({0, 1.5f, 6});
        wall->AddComponent<sf::BoxCollider>()->size = {4, 3, 0.3f};
        // The wall covers heights 0 to 3 and would block the view from the first frame, so it
        // starts inactive and a test switches it on when it needs cover.
        wall->SetActive(false);

        sf::GameObject* canvas = sf::CreateObject("Canvas");
        canvas->AddComponent<sf::RectTransform>();
        canvas->AddComponent<sf::Canvas>();
        labelObject = sf::CreateObject("AimedEnemy", &canvas->transform());
        labelObject->AddComponent<sf::RectTransform>();
        label = labelObject->AddComponent<sf::Text>();
    }
    // This asks about the Text component as well as its object, so the label counts as hidden when
    // either of them is switched off.
    bool LabelShown() const { return label->IsActiveAndEnabled(); }

    sf::GameObject* enemy = nullptr;
    Health* health = nullptr;
    sf::GameObject* wall = nullptr;
    sf::GameObject* labelObject = nullptr;
    sf::Text* label = nullptr;
};

TEST_F(NameTipsTest, TheLabelShowsTheAimedEnemysHealthUnlessCoverIsInTheWay) {
    labelObject->AddComponent<NameTips>();
    EXPECT_FALSE(LabelShown()) << "hidden when created";
    Frames(2);
    ASSERT_TRUE(LabelShown());
    EXPECT_EQ(label->GetText(), "HP: 100%");

    wall->SetActive(true);
    Frames(2);
    EXPECT_FALSE(LabelShown()) << "an enemy behind a wall gets no label";
    wall->SetActive(false);

    struct Case {
        float health;
        const char* text;
    };
    // The percentage is rounded to a whole number, 66.6 giving 67. At zero or below the digits are
    // left out and only the sign remains, yet the label stays up because the enemy is still under
    // the aim.
    for (const Case& c : {Case{66.6f, "HP: 67%"}, Case{0.0f, "HP: %"}, Case{-5.0f, "HP: %"}}) {
        health->health = c.health;
        Frames(1);
        EXPECT_TRUE(LabelShown()) << c.health;
        EXPECT_EQ(label->GetText(), c.text) << c.health;
    }

    enemy->transform().SetPosition({8, 0, 12});  // out of the aim
    Frames(2);
    EXPECT_FALSE(LabelShown());
}

TEST_F(NameTipsTest, TheNamingVariantShowsTheEnemysNameAndTheFullPercentage) {
    // One of three health points gives 33.333336, the float result written out in full, where the
    // other label would round it. The maximum has to be set too, as the figure is a share of
    // maxHealth. The name is the root object's, not that of the bone carrying the collider.
    health->maxHealth = 3.0f;
    health->health = 1.0f;
    labelObject->AddComponent<EnemyNameTips>();
    Frames(2);
    ASSERT_TRUE(LabelShown());
    EXPECT_EQ(label->GetText(), "Rifleman (33.333336%)");
}

}  // namespace
