// The weapon model in the player's hands answers what the weapon does: a shot kicks it back and
// shows the muzzle flash for a moment, a reload dips it, and it settles back at rest. Each gun
// moves so, and the whole of it: every part drawn of it hangs under the model that moves.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"

namespace {

using namespace combattest;

class ViewModelMotionTest : public CombatScene, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CombatScene::SetUp();
        sf::GameObject* camera = sf::CreateObject("FirstPersonCamera");
        auto prefab = sf::Resources::Load<sf::Prefab>(std::string("Game/Weapons/") + GetParam());
        ASSERT_TRUE(prefab);
        weapon = sf::Instantiate(*prefab, &camera->transform());
        weapon->SetActive(true);
        model = weapon->transform().Find("ViewModel");
        ASSERT_TRUE(model);
        flash = model->Find("Flash");
        ASSERT_TRUE(flash);
        Seconds(1.0f);
        rest = model->LocalPosition();
    }

    sf::GameObject* weapon = nullptr;
    sf::Transform* model = nullptr;
    sf::Transform* flash = nullptr;
    sf::Vector3 rest{0, 0, 0};
};

TEST_P(ViewModelMotionTest, EveryPartDrawnMovesWithTheModel) {
    int drawn = 0;
    for (const auto* renderer : weapon->GetComponentsInChildren<sf::MeshRenderer>(true)) {
        ++drawn;
        EXPECT_TRUE(renderer->transform()->IsChildOf(model)) << renderer->gameObject()->Name() << " stays behind when the model moves";
    }
    EXPECT_GT(drawn, 3) << "hardly a gun";
}

TEST_P(ViewModelMotionTest, AShotKicksTheModelBackAndFlashesOnce) {
    EXPECT_FALSE(flash->gameObject()->ActiveSelf());
    weapon->GetComponent<sf::fps::Shooter>()->Fire();
    Frames(1);
    EXPECT_LT(model->LocalPosition().z, rest.z - 0.005f) << "no kick back";
    EXPECT_TRUE(flash->gameObject()->ActiveSelf()) << "no muzzle flash";
    Seconds(1.0f);
    EXPECT_FALSE(flash->gameObject()->ActiveSelf()) << "the flash stays";
    EXPECT_NEAR(model->LocalPosition().z, rest.z, 0.002f) << "the model does not settle back";
}

TEST_P(ViewModelMotionTest, AReloadDipsTheModelUntilItEnds) {
    auto* reloader = weapon->GetComponent<sf::fps::Reloader>();
    ASSERT_TRUE(reloader);
    reloader->BeginReload();
    Seconds(0.5f);
    ASSERT_TRUE(reloader->IsReloading());
    EXPECT_LT(model->LocalPosition().y, rest.y - 0.02f) << "a reload does not dip the model";
    reloader->CancelReload();
    Seconds(1.0f);
    EXPECT_NEAR(model->LocalPosition().y, rest.y, 0.002f) << "the model stays dipped after the reload";
}

INSTANTIATE_TEST_SUITE_P(Guns, ViewModelMotionTest,
                         ::testing::Values("Pistol", "SMG", "Shotgun", "Rifle", "Sniper", "M79", "RPG", "Minigun"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
