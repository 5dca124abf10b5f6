// The three soldier variants from the game's own templates: each wears its look (bone colours
// and gear, no extra colliders), and drawn side by side near and at 25 m they stay apart by
// colour, which is what a player reads them by at a distance.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/render/DrawnTest.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderComponents.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ragdoll/RagdollComponents.h"
#include "platform/ragdoll/RigBuilder.h"
#include "support/EngineFixture.h"

namespace {

using rendertest::DrawnTest;
using rendertest::Picture;

constexpr std::array<const char*, 3> kVariants = {"Rifleman", "SMGSoldier", "ShotgunSoldier"};
const sf::Color kBackground{0.5f, 0.55f, 0.6f, 1.0f};

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    sf::RegisterPhysicsComponents();
    sf::RegisterRenderComponents();
    sf::ragdoll::RegisterRagdollComponents();
}

// An enemy template, turned by `yaw` degrees; components of the game's own (its brain, its
// gun) are not registered here and are left out, the body and the gun's model are built.
sf::GameObject* Soldier(const std::string& variant, sf::Vector3 at, float yaw = 180.0f) {
    auto prefab = sf::Resources::Load<sf::Prefab>("Game/Enemy/" + variant);
    if (!prefab) return nullptr;
    return sf::Instantiate(*prefab, at, sf::Euler({0, yaw, 0}));
}

sf::Transform* Bone(sf::GameObject* soldier, const char* bone) {
    return soldier->transform().Find(std::string(sf::ragdoll::kRigObjectName) + "/" + bone);
}

class SoldierLooks : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterOnce();
    }
};

TEST_F(SoldierLooks, EachVariantWearsItsGearWithoutNewColliders) {
    const struct {
        const char* variant;
        const char* bone;
        const char* gear;
    } cases[] = {{"Rifleman", "Head", "Helmet"},
                 {"Rifleman", "Chest", "Backpack"},
                 {"SMGSoldier", "Head", "Goggles"},
                 {"SMGSoldier", "Hips", "Belt"},
                 {"ShotgunSoldier", "Head", "HatBrim"},
                 {"ShotgunSoldier", "Chest", "Bandolier"}};
    for (const auto& c : cases) {
        sf::GameObject* soldier = Soldier(c.variant, {0, 0, 0});
        ASSERT_NE(soldier, nullptr) << c.variant;
        sf::Transform* bone = Bone(soldier, c.bone);
        ASSERT_NE(bone, nullptr) << c.variant << " " << c.bone;
        sf::Transform* gear = bone->Find(c.gear);
        ASSERT_NE(gear, nullptr) << c.variant << " wears no " << c.gear;
        EXPECT_NE(gear->gameObject()->GetComponent<sf::MeshRenderer>(), nullptr) << c.gear << " is drawn";
        EXPECT_EQ(gear->gameObject()->Layer(), bone->gameObject()->Layer()) << c.gear << " is on the bone's layer";
        EXPECT_EQ(gear->gameObject()->GetComponentInChildren<sf::Collider>(true), nullptr)
            << c.gear << " is not hit: only the bones' own shapes are";
    }
    for (const char* variant : kVariants) {
        sf::GameObject* soldier = Soldier(variant, {0, 0, 0});
        ASSERT_NE(soldier, nullptr);
        // One collider per bone and the body's capsule, as without a look.
        EXPECT_EQ(soldier->GetComponentsInChildren<sf::Collider>(true).size(), 12u) << variant;
        // The chest's own shape is drawn in the look's colour, not in the template's plain one.
        auto look = sf::Resources::Load<sf::Prefab>(std::string("Game/SoldierLooks/") + variant);
        ASSERT_NE(look, nullptr) << variant;
        const auto& rgb = look->Json().at("bones").at("Chest");
        sf::Transform* shape = Bone(soldier, "Chest")->Find("Visual");
        ASSERT_NE(shape, nullptr) << variant;
        const sf::Color drawn = shape->gameObject()->GetComponent<sf::MeshRenderer>()->material.color;
        EXPECT_NEAR(glm::distance(sf::Vector3(drawn), sf::Vector3(rgb[0].get<float>(), rgb[1].get<float>(), rgb[2].get<float>())),
                    0.0f, 1e-5f)
            << variant;
    }
}

// Gear is placed for a 1.8 m soldier: on a shorter one it shrinks and moves with the bones.
TEST_F(SoldierLooks, GearFollowsTheSoldiersHeight) {
    auto look = sf::Resources::Load<sf::Prefab>("Game/SoldierLooks/Rifleman");
    ASSERT_NE(look, nullptr);
    const auto& helmet = look->Json().at("parts").at("Head").at(0);
    const auto vec3 = [](const nlohmann::json& j) {
        return sf::Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    };
    sf::ragdoll::RigSettings settings;
    settings.look = "Game/SoldierLooks/Rifleman";
    settings.height = 0.9f;
    sf::GameObject* child = sf::CreateObject("Child");
    ASSERT_NE(sf::ragdoll::BuildHumanoidRig(child, settings), nullptr);
    sf::Transform* worn = Bone(child, "Head")->Find("Helmet");
    ASSERT_NE(worn, nullptr);
    EXPECT_NEAR(glm::distance(worn->LocalPosition(), vec3(helmet.at("position")) * 0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(worn->LocalScale(), vec3(helmet.at("scale")) * 0.5f), 0.0f, 1e-5f);
}

class SoldierLooksDrawn : public DrawnTest {
protected:
    void SetUp() override {
        DrawnTest::SetUp();
        RegisterOnce();
    }

    // Draws the three variants `distance` away, turned three-quarters to a camera at eye height
    // with the sun over its shoulder, each in the middle of its own third of the picture;
    // answers the average colour of the pixels each one covers there, and the fewest pixels one
    // of them covers.
    std::array<sf::Color, 3> DrawLineUp(float distance, const std::string& shot, int& covered) {
        auto* camera = sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
        camera->clearFlags = sf::CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        camera->transform()->SetPosition({0, 1.3f, 0});
        sf::GameObject* sun = sf::CreateObject("Sun");
        sun->AddComponent<sf::Light>();
        sun->transform().SetLocalEulerAngles({40, 30, 0});
        // A third of the picture's width from its middle, at the camera's 60 degrees of height
        // on a 16:9 picture.
        const float spacing = distance * std::tan(glm::radians(30.0f)) * (16.0f / 9.0f) * (2.0f / 3.0f);
        for (size_t i = 0; i < kVariants.size(); ++i)
            EXPECT_NE(Soldier(kVariants[i], {(static_cast<float>(i) - 1.0f) * spacing, 0, distance}, 145.0f), nullptr);
        OpenWindow();
        Frames(10);
        if (const char* keep = std::getenv("SF_SCREENSHOT_DIR"); keep && *keep) {
            sf::Renderer::SaveScreenshot(std::string(keep) + "/" + shot);
            Frames(1);
        }
        const Picture frame = LastFrame();
        std::array<sf::Color, 3> average{};
        covered = frame.width * frame.height;
        for (int third = 0; third < 3; ++third) {
            sf::Color sum{0, 0, 0, 0};
            int count = 0;
            for (int y = 0; y < frame.height; ++y)
                for (int x = third * frame.width / 3; x < (third + 1) * frame.width / 3; ++x) {
                    const sf::Color c = frame.At(x, y);
                    if (glm::distance(sf::Vector3(c), sf::Vector3(kBackground)) < 0.02f) continue;
                    sum += c;
                    ++count;
                }
            covered = std::min(covered, count);
            average[static_cast<size_t>(third)] = count ? sum / static_cast<float>(count) : sum;
        }
        return average;
    }
};

void ExpectApart(const std::array<sf::Color, 3>& colours, float least) {
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b)
            EXPECT_GT(glm::distance(sf::Vector3(colours[a]), sf::Vector3(colours[b])), least)
                << kVariants[a] << " and " << kVariants[b] << " look alike";
}

struct LineUpCase {
    const char* name;
    float distance;
    int fewestPixels;  // a soldier covers at least this many
};

class SoldierLineUp : public SoldierLooksDrawn, public ::testing::WithParamInterface<LineUpCase> {};

TEST_P(SoldierLineUp, VariantsStayApartByColour) {
    if (RanUnderXvfb()) return;
    int covered = 0;
    const auto colours = DrawLineUp(GetParam().distance, std::string("soldiers-") + GetParam().name + ".png", covered);
    EXPECT_GT(covered, GetParam().fewestPixels) << "each soldier shows as a figure";
    ExpectApart(colours, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SoldierLineUp,
                         ::testing::Values(LineUpCase{"near", 4.0f, 2000}, LineUpCase{"25m", 25.0f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
