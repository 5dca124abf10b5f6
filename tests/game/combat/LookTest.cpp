// What the player sees of soldiers and of the weapon in hand, drawn into a real window (under
// xvfb-run when there is no display). The pictures also go to $SF_SCREENSHOT_DIR when set, to
// look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CombatScene.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/window/Window.h"
#include "platform/fps/Weapon.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/RigAnimator.h"
#include "platform/soldier/SoldierAI.h"
#include "support/Display.h"

namespace {

using namespace combattest;

// Draws real prefabs in front of a main camera over plain black and reads pixels back from the
// last frame, so whatever is not black counts as drawn. SetUp places the sun and the camera and
// opens the window. Each test then adds its objects, lets frames run and samples the picture, and
// a frame has to be drawn after the last change before Pixel can show it. When the run was handed
// elsewhere for want of a display, there is no window or camera and the test bodies return at
// once.
const sf::Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};

class LookTest : public CombatScene {
protected:
    void SetUp() override {
        CombatScene::SetUp();
        ranElsewhere = sftest::RunElsewhereWithoutDisplay();
        if (ranElsewhere || IsSkipped()) return;
        sf::GameObject* sun = sf::CreateObject("Sun");
        sun->transform().SetRotation(sf::Euler(50, -30, 0));
        sun->AddComponent<sf::Light>();
        camera = sf::CreateObject("FirstPersonCamera");
        camera->SetTag(sf::Camera::kMainCameraTag);
        camera->transform().SetPosition({0, 1.6f, 0});
        auto* c = camera->AddComponent<sf::Camera>();
        // Clearing to one known colour is what lets IsBackground tell an untouched pixel from a
        // drawn one.
        c->clearFlags = sf::CameraClearFlags::SolidColor;
        c->backgroundColor = kBackground;
        sf::WindowOptions options;
        options.vsync = false;
        ASSERT_TRUE(sf::Engine::Get().GetSystem<sf::Window>().Open(options));
        renderer().KeepFrames(true);
    }

    sf::Renderer& renderer() { return sf::Engine::Get().GetSystem<sf::Renderer>(); }

    // The last frame's pixel at a screen point (y up, as the camera gives it).
    sf::Color Pixel(const sf::Vector3& screen) {
        int w = 0, h = 0;
        const auto& rgba = renderer().LastFrame(w, h);
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        // Rows follow one another from the bottom, four bytes to a pixel: in a frame 1334 wide,
        // the point (10, 2) starts at byte (2 * 1334 + 10) * 4 = 10712. The point must lie inside
        // the frame.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1.0f};
    }
    // The small margin forgives near-black: a single channel at 5 of 255 sums to 0.0196 and is
    // still background, while 6 gives 0.0235 and counts as drawn.
    static bool IsBackground(const sf::Color& c) { return c.r + c.g + c.b < 0.02f; }

    // With the variable unset or empty nothing happens; otherwise the scene also moves on by one
    // frame, so callers read their pixels after this call, not before.
    void Keep(const std::string& name) {
        const char* dir = std::getenv("SF_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        sf::Renderer::SaveScreenshot(std::string(dir) + "/" + name + ".png");
        Frames(1);
    }

    // Turned half round to face the camera. The AI is switched off so that it cannot change the
    // pose or place the test sets up.
    sf::GameObject* Soldier(const std::string& variant, const sf::Vector3& at) {
        auto prefab = sf::Resources::Load<sf::Prefab>("Game/Enemy/" + variant);
        EXPECT_TRUE(prefab);
        sf::GameObject* soldier = sf::Instantiate(*prefab, at, sf::Euler(0, 180, 0));
        if (auto* ai = soldier->GetComponent<sf::soldier::SoldierAI>()) ai->SetEnabled(false);
        return soldier;
    }

    sf::GameObject* camera = nullptr;
    // Returning early from SetUp does not stop the test body, so each test has to check this flag
    // first.
    bool ranElsewhere = false;
};

// Every bone is drawn where its collider is: the screen point of each collider's centre shows
// the soldier, standing, aiming, walking and fallen as a ragdoll.
TEST_F(LookTest, SoldiersAreDrawnWhereTheirBonesAre) {
    if (ranElsewhere) return;
    sf::GameObject* standing = Soldier("Rifleman", {-1.3f, 0, 4.5f});
    sf::GameObject* aiming = Soldier("SMGSoldier", {0, 0, 4.5f});
    sf::GameObject* fallen = Soldier("ShotgunSoldier", {1.3f, 0, 4.5f});
    // Its top is at y = -0.5 + 0.5 = 0, level with the soldiers' feet, to catch the fallen one. It
    // has a collider but no renderer, so it cannot pass for a drawn soldier.
    Wall("Floor", {0, -0.5f, 5}, {10, 1, 10});
    Frames(2);
    aiming->GetComponent<sf::ragdoll::RigAnimator>()->SetAiming(true);
    standing->GetComponent<sf::ragdoll::RigAnimator>()->SetSpeed(1.6f);
    // The push points along +Z, away from the camera, and acts at chest height on the soldier
    // standing at x = 1.3.
    fallen->GetComponent<sf::ragdoll::RagdollController>()->StartFullRagdoll(sf::ragdoll::Chest, {0, 0, 300},
                                                                              {1.3f, 1.3f, 4.5f});
    Seconds(1.5f);
    Keep("soldiers");

    // No frame runs from here on, so the collider centres and the pixels belong to the same
    // moment.
    const sf::Camera* view = sf::Camera::main();
    for (sf::GameObject* soldier : {standing, aiming, fallen}) {
        auto* rig = soldier->GetComponent<sf::ragdoll::RagdollController>();
        for (int part = 0; part < sf::ragdoll::kBodyPartCount; ++part) {
            const sf::Vector3 centre = rig->Bone(part)->collider()->bounds().center;
            EXPECT_FALSE(IsBackground(Pixel(view->WorldToScreenPoint(centre))))
                << soldier->Name() << " bone " << part << " is not drawn at its collider";
        }
    }
}

// Each of the player's ten weapons shows a model in the lower right of the view.
TEST_F(LookTest, EveryWeaponShowsItsModelLowerRight) {
    if (ranElsewhere) return;
    for (const char* name : {"Pistol", "Knife", "SMG", "Grenade", "Shotgun", "Rifle", "Sniper", "M79", "RPG", "Minigun"}) {
        auto prefab = sf::Resources::Load<sf::Prefab>(std::string("Game/Weapons/") + name);
        ASSERT_TRUE(prefab) << name;
        // As a child of the camera the weapon keeps its place in the view.
        sf::GameObject* weapon = sf::Instantiate(*prefab, &camera->transform());
        weapon->SetActive(true);
        Frames(30);
        Keep(std::string("weapon-") + name);
        int w = 0, h = 0;
        renderer().LastFrame(w, h);
        int drawn = 0, total = 0;
        // Samples every eighth pixel of the lower right quarter, 20 pixels in from its edges; y
        // counts upwards, so small values are the bottom. A 1334 by 750 frame gives 79 * 45 = 3555
        // samples, and more than 3555 / 20 = 177 of them must be drawn.
        for (int y = 20; y < h / 2; y += 8)
            for (int x = w / 2 + 20; x < w - 20; x += 8, ++total)
                if (!IsBackground(Pixel({static_cast<float>(x), static_cast<float>(y), 0}))) ++drawn;
        EXPECT_GT(drawn, total / 20) << name << " has no model in the lower right";
        // Removed at once, or this model would be counted for the next weapon too.
        sf::Engine::Get().DestroyImmediate(weapon);
    }
}

}  // namespace
