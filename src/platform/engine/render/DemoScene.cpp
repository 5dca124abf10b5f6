/*
 * Makes a fixed test scene from objects built in code and hands back the camera, the marker crate
 * and the title label, along with counts of crates and limbs. Build() sets up sky, sun and camera,
 * then calls one builder after another. The solid things go through Shape(), which returns the
 * object so that a builder can add a texture or a turn. The camera has to exist before the weapon,
 * which hangs on it. Positions come from Hash01() and plain index arithmetic, so two builds lay
 * things out alike.
 */
#include "platform/engine/render/DemoScene.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sf {
namespace {

constexpr const char* kCrateTextures[] = {"Game/Textures/Wood", "Game/Textures/Metal", "Game/Textures/Brick",
                                          "Game/Textures/Rust"};
constexpr int kSoldiers = 12;
constexpr int kCrateTarget = 300;

// Position and scale are relative to the parent; without one they are world values.
GameObject* Shape(const std::string& name, const char* mesh, Vector3 position, Vector3 scale, Color colour,
                  Transform* parent = nullptr) {
    GameObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetPrimitive(mesh);
    r->material.color = colour;
    return o;
}

// A cheap deterministic spread for the layout (the game's random source is left alone).
float Hash01(int i, int salt) {
    // Each salt gives its own series for the same i, so a crate's place, size and turn do not
    // follow one another. Taking the floor away also brings negative values into range: -2.3
    // becomes 0.7.
    const float s = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

void BuildGround() {
    // Centred 0.1 below zero and 0.2 thick, so its top lies at y = 0, the height the crates and
    // soldiers are placed from.
    GameObject* floor = Shape("Floor", PrimitiveMesh::kCube, {0, -0.1f, 40}, {140, 0.2f, 160}, {0.9f, 0.9f, 0.88f, 1});
    auto* r = floor->GetComponent<MeshRenderer>();
    r->SetTexture("Game/Textures/Concrete");
    r->material.tiling = 0.25f;
}

int BuildCrates() {
    int made = 0;
    // The loop ends on crates made, not on places tried, so a skipped place is made up for by a
    // later i and the count still reaches the target.
    for (int i = 0; made < kCrateTarget; ++i) {
        const float x = (Hash01(i, 1) - 0.5f) * 70.0f;
        const float z = 6.0f + Hash01(i, 2) * 70.0f;
        if (std::abs(x) < 3.0f && z < 14.0f) continue;  // keep the view to the marker clear
        const float size = 0.8f + Hash01(i, 3) * 1.6f;
        // About one place in five gets two crates.
        const int stack = Hash01(i, 4) > 0.8f ? 2 : 1;
        // The second test stops a pair from going past the target when only one crate is left to
        // make.
        for (int level = 0; level < stack && made < kCrateTarget; ++level, ++made) {
            // A crate's centre is half its size above what it stands on: at size 1.2 the lower one
            // sits at 0.6 and the upper at 1.8.
            GameObject* crate = Shape("Crate" + std::to_string(made), PrimitiveMesh::kCube,
                                      {x, size * (0.5f + static_cast<float>(level)), z}, Vector3(size),
                                      {0.8f + Hash01(i, 5) * 0.2f, 0.78f, 0.72f, 1});
            crate->transform().SetLocalEulerAngles({0, Hash01(i, 6) * 90.0f, 0});
            auto* r = crate->GetComponent<MeshRenderer>();
            // Both crates of a stack share i, hence also size, turn and picture. The 4 must match
            // the length of kCrateTextures.
            r->SetTexture(kCrateTextures[i % 4]);
            r->material.tiling = 1.0f;
        }
    }
    return made;
}

// Eleven limbs, as the soldiers' ragdoll bones: pelvis, chest, head, upper and lower arms,
// thighs and shins.
int BuildSoldier(int index, Vector3 at) {
    // The root sits at ground level between the feet, and the limb positions below are heights
    // above it.
    GameObject* root = CreateObject("Soldier" + std::to_string(index));
    root->transform().SetLocalPosition(at);
    root->transform().SetLocalEulerAngles({0, 180.0f + static_cast<float>(index) * 17.0f, 0});
    Transform* t = &root->transform();
    const Color uniform{0.33f, 0.38f, 0.22f, 1}, skin{0.86f, 0.66f, 0.52f, 1}, boots{0.15f, 0.13f, 0.12f, 1};
    Shape("Pelvis", PrimitiveMesh::kCube, {0, 1.0f, 0}, {0.36f, 0.22f, 0.22f}, uniform, t);
    Shape("Chest", PrimitiveMesh::kCube, {0, 1.38f, 0}, {0.44f, 0.5f, 0.26f}, uniform, t);
    Shape("Head", PrimitiveMesh::kSphere, {0, 1.8f, 0}, Vector3(0.26f), skin, t);
    int limbs = 3;
    // Arms and legs are mirrored in x. Two sides of four limbs and the three above make 11, the
    // figure the caller adds up.
    for (float side : {-1.0f, 1.0f}) {
        Shape("UpperArm", PrimitiveMesh::kCapsule, {side * 0.3f, 1.42f, 0}, {0.11f, 0.16f, 0.11f}, uniform, t);
        Shape("LowerArm", PrimitiveMesh::kCapsule, {side * 0.32f, 1.12f, 0.05f}, {0.1f, 0.15f, 0.1f}, skin, t);
        Shape("Thigh", PrimitiveMesh::kCapsule, {side * 0.11f, 0.72f, 0}, {0.14f, 0.2f, 0.14f}, uniform, t);
        Shape("Shin", PrimitiveMesh::kCapsule, {side * 0.11f, 0.28f, 0}, {0.12f, 0.22f, 0.12f}, boots, t);
        limbs += 4;
    }
    return limbs;
}

// Returns an emitter that is already playing; BuildEffects() sets its rate, sizes and colours
// afterwards.
ParticleEmitter* Effect(const std::string& name, Vector3 at, const char* texture, ParticleBlend blend) {
    GameObject* o = CreateObject(name);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles({-90, 0, 0});  // +Z up: the cone opens to the sky
    auto* e = o->AddComponent<ParticleEmitter>();
    e->texture = texture;
    e->blend = blend;
    e->loop = true;
    e->duration = 1;
    e->Play();
    return e;
}

void BuildEffects() {
    auto* smoke = Effect("Smoke", {-4, 0.2f, 16}, "Game/Particle/Textures/Smoke", ParticleBlend::Alpha);
    smoke->emissionRate = 40;
    smoke->startLifetime = 3;
    smoke->startSpeed = 1.2f;
    smoke->startSize = 1.2f;
    smoke->endSizeFactor = 3;
    smoke->startColor = {0.55f, 0.55f, 0.55f, 0.6f};
    smoke->endColor = {0.7f, 0.7f, 0.7f, 0};
    smoke->spinSpeed = 40;
    // Stands on the same spot as the smoke, so the two read as one burning place.
    auto* fire = Effect("Fire", {-4, 0.2f, 16}, "Game/Particle/Textures/Fire", ParticleBlend::Additive);
    fire->emissionRate = 50;
    fire->startLifetime = 0.8f;
    fire->startSpeed = 1.5f;
    fire->startSize = 0.9f;
    fire->endSizeFactor = 0.3f;
    fire->startColor = {1, 0.7f, 0.3f, 1};
    fire->endColor = {1, 0.2f, 0.05f, 0};
    auto* sparks = Effect("Sparks", {5, 0.5f, 12}, "Game/Particle/Textures/Spark", ParticleBlend::Additive);
    sparks->emissionRate = 90;
    sparks->startLifetime = 1.2f;
    sparks->startSpeed = 6;
    sparks->spreadAngle = 35;
    sparks->gravity = 1;
    sparks->startSize = 0.15f;
    sparks->startColor = {1, 0.85f, 0.4f, 1};
    sparks->endColor = {1, 0.4f, 0.1f, 0};
}

void BuildTracers() {
    for (int i = 0; i < 6; ++i) {
        GameObject* o = CreateObject("Tracer" + std::to_string(i));
        auto* line = o->AddComponent<LineRenderer>();
        const float x = -6.0f + static_cast<float>(i) * 2.4f;
        // The starts run from x = -6 to 6, while the far ends draw together to between -0.8 and
        // 2.8. Their heights cycle through 1.2, 1.5 and 1.8.
        line->SetPositions({x, 1.4f, 4}, {x * 0.3f + 1.0f, 1.2f + static_cast<float>(i % 3) * 0.3f, 30});
        line->texture = "Game/Particle/Textures/Tracer";
        line->blend = ParticleBlend::Additive;
        line->startWidth = line->endWidth = 0.08f;
        line->startColor = {1, 0.85f, 0.5f, 1};
        line->endColor = {1, 0.6f, 0.3f, 0.6f};
    }
}

// As a child of the camera the gun keeps its place in the view wherever the camera goes.
void BuildWeapon(Transform* camera) {
    GameObject* gun = CreateObject("Weapon", camera);
    gun->transform().SetLocalPosition({0.24f, -0.22f, 0.5f});
    gun->transform().SetLocalEulerAngles({2, -4, 0});
    const Color metal{0.3f, 0.31f, 0.33f, 1}, dark{0.16f, 0.16f, 0.17f, 1}, wood{0.5f, 0.32f, 0.18f, 1};
    Transform* g = &gun->transform();
    // The order matters: the barrel is picked out by its index below.
    GameObject* parts[] = {
        Shape("Receiver", PrimitiveMesh::kCube, {0, 0, 0}, {0.07f, 0.09f, 0.36f}, metal, g),
        Shape("Barrel", PrimitiveMesh::kCylinder, {0, 0.02f, 0.34f}, {0.025f, 0.16f, 0.025f}, dark, g),
        Shape("Magazine", PrimitiveMesh::kCube, {0, -0.1f, 0.06f}, {0.045f, 0.14f, 0.07f}, dark, g),
        Shape("Sight", PrimitiveMesh::kCube, {0, 0.06f, 0.02f}, {0.02f, 0.035f, 0.08f}, dark, g),
        Shape("Stock", PrimitiveMesh::kCube, {0, -0.03f, -0.27f}, {0.06f, 0.11f, 0.2f}, wood, g),
    };
    gun->SetLayer(RenderSettings::firstPersonLayer());
    // The parts are objects of their own, so each is given the layer as well as the root.
    for (GameObject* part : parts) part->SetLayer(RenderSettings::firstPersonLayer());
    // The cylinder is longest along its local Y; this turn lays it along the gun's Z.
    parts[1]->transform().SetLocalEulerAngles({90, 0, 0});
}

GameObject* BuildHud() {
    GameObject* canvas = CreateObject("HUD");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* label = CreateObject("Text_Title", &canvas->transform());
    auto* rt = label->AddComponent<RectTransform>();
    // Anchor and pivot name the same corner, so the offset is counted from there: the title from
    // the upper left, the health bar below from the lower left.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {900, 60};
    rt->SetAnchoredPosition({30, -24});
    auto* text = label->AddComponent<Text>();
    text->text = DemoScene::kHudText;
    text->fontSize = 36;
    text->color = {1, 1, 1, 1};
    text->shadow = true;
    GameObject* bar = CreateObject("Image_Health", &canvas->transform());
    auto* brt = bar->AddComponent<RectTransform>();
    brt->anchorMin = brt->anchorMax = {0, 0};
    brt->pivot = {0, 0};
    brt->sizeDelta = {320, 22};
    brt->SetAnchoredPosition({30, 30});
    bar->AddComponent<Image>()->color = {0.2f, 0.85f, 0.3f, 0.85f};
    return label;
}

}  // namespace

DemoScene DemoScene::Build() {
    DemoScene scene;
    RenderSettings::SetSkybox(Resources::Load<Prefab>(kSky));
    GameObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;

    scene.camera = CreateObject("Main Camera");
    scene.camera->SetTag(Camera::kMainCameraTag);
    scene.camera->transform().SetLocalPosition({0, 1.7f, -4});
    scene.camera->transform().SetLocalEulerAngles({4, 0, 0});
    scene.camera->AddComponent<Camera>();

    BuildGround();
    scene.crates = BuildCrates();
    // The camera, 1.7 up and tilted 4 degrees down, drops about 0.77 over the 11 units to the
    // front face and meets it near y = 0.93, inside the 0 to 2 the crate covers. It is not part of
    // the crates count.
    scene.marker = Shape("MarkerCrate", PrimitiveMesh::kCube, {0, 1.0f, 8}, Vector3(2.0f), kMarkerColor);
    for (int i = 0; i < kSoldiers; ++i) {
        // Twelve soldiers span x = -11 to 11, staggered over three rows at z = 14, 17 and 20.
        const float x = -11.0f + static_cast<float>(i) * 2.0f;
        scene.limbs += BuildSoldier(i, {x, 0, 14.0f + static_cast<float>(i % 3) * 3.0f});
    }
    BuildEffects();
    BuildTracers();
    BuildWeapon(&scene.camera->transform());
    scene.hudText = BuildHud();
    return scene;
}

}  // namespace sf
