// The drawing components without a window: templates, sky materials, the main camera, and the
// clock of particle effects that headless runs keep.
#include <gtest/gtest.h>

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/BlobShadow.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/RenderComponents.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/SkyBox.h"
#include "platform/engine/ui/UiScreen.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector3;

// Each test starts from the engine that EngineTest sets up, with the drawing components registered
// on top, and builds its objects either from JSON templates or by hand.
class RenderComponentsTest : public sftest::EngineTest {
protected:
    // The base set-up runs first. Registration has to come before the first Build, whose templates
    // name their components by type.
    void SetUp() override {
        EngineTest::SetUp();
        sf::RegisterRenderComponents();
    }
    // Malformed JSON makes parse throw, which fails the test at the Build call.
    static sf::GameObject* Build(const char* json) { return sf::InstantiateNode(nlohmann::json::parse(json)); }
};

// Builds one object for each kind of drawable and reads the fields back. The wall's is the only
// MeshRenderer among them, which the list counts at the end rely on.
TEST_F(RenderComponentsTest, TemplatesSetMeshMaterialAndEffectFields) {
    sf::GameObject* wall = Build(R"({"name": "Wall", "scale": [8, 3, 0.4], "components": [
        {"type": "MeshRenderer", "mesh": "Cube", "color": [0.5, 0.4, 0.3], "texture": "Game/Textures/Brick",
         "tiling": 0.5, "emission": [0.1, 0, 0], "unlit": true}]})");
    auto* r = wall->GetComponent<sf::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh(), sf::PrimitiveMesh::Get("Cube"));
    // The template gives three colour components; the missing alpha becomes 1.
    EXPECT_EQ(r->material.color, sf::Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_FLOAT_EQ(r->material.tiling, 0.5f);
    EXPECT_TRUE(r->material.unlit);
    ASSERT_NE(r->ResolvedTexture(), nullptr) << "the brick picture is in the content";
    EXPECT_GT(r->ResolvedTexture()->Width(), 0);

    // With playOnAwake false the emitter must be idle straight after Build, although it has a
    // burst configured.
    sf::GameObject* blood = Build(R"({"name": "Blood", "components": [
        {"type": "ParticleEmitter", "texture": "Game/Particle/Textures/Blood", "burstCount": 12, "blend": "additive",
         "gravity": 1.5, "autoDestroy": true, "playOnAwake": false, "startColor": [0.6, 0, 0, 1]}]})");
    auto* e = blood->GetComponent<sf::ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->burstCount, 12);
    EXPECT_EQ(e->blend, sf::ParticleBlend::Additive);
    EXPECT_TRUE(e->autoDestroy);
    EXPECT_FALSE(e->IsPlaying());

    sf::GameObject* tracer = Build(R"({"name": "Tracer", "components": [
        {"type": "LineRenderer", "positions": [[0,1,0], [0,1,50]], "startWidth": 0.03, "fadeTime": 0.1}]})");
    auto* line = tracer->GetComponent<sf::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positions.size(), 2u);
    // No frame has run since the tracer was built, so none of its fade time is used up.
    EXPECT_FLOAT_EQ(line->Fade(), 1.0f);
    // Frames advance the clock by 0.02 s each, so 0.06 s of 0.1 s leaves 1 - 0.6 = 0.4.
    Frames(3);  // 0.06 s of 0.1
    EXPECT_NEAR(line->Fade(), 0.4f, 1e-3f);
    // Six frames make 0.12 s, past the fade time: the value stops at exactly 0 instead of going on
    // to -0.2.
    Frames(3);
    EXPECT_EQ(line->Fade(), 0.0f);

    // Disabled or destroyed drawables leave the renderer's lists.
    EXPECT_EQ(sf::RenderList<sf::MeshRenderer>::Items().size(), 1u);
    // Deactivating takes effect on the list at once, with no frame in between.
    wall->SetActive(false);
    EXPECT_TRUE(sf::RenderList<sf::MeshRenderer>::Items().empty());
    // Active again first, so that the empty list below is the work of Destroy and not of the
    // deactivation above.
    wall->SetActive(true);
    sf::Destroy(wall);
    // A frame runs after Destroy before the list is looked at.
    Frames(1);
    EXPECT_TRUE(sf::RenderList<sf::MeshRenderer>::Items().empty());
}

TEST_F(RenderComponentsTest, SkyMaterialsComeFromTheContentAndOtherFilesAreRefused) {
    const auto desert = sf::Resources::Load<sf::Prefab>("Game/Sky/Desert");
    ASSERT_NE(desert, nullptr);
    // Parsed separately as the reference: the sky set through the component below must match it.
    const auto parsed = sf::SkyMaterial::FromJson(desert->Json());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_NEAR(glm::length(parsed->sunDirection), 1.0f, 1e-5f);

    Build(R"({"name": "Sky", "components": [{"type": "SkyBox", "material": "Game/Sky/Desert"}]})");
    EXPECT_EQ(sf::RenderSettings::skybox().zenith, parsed->zenith);
    EXPECT_FLOAT_EQ(sf::RenderSettings::skybox().fogDensity, parsed->fogDensity);

    const auto notSky = std::make_shared<sf::Prefab>("{}", std::make_shared<nlohmann::json>(nlohmann::json{{"kind", "Weapon"}}));
    // Captures until the end of the test, so the line counts add up: two refusals here, and a
    // third for the inline material that is not a sky.
    sf::log::Capture log;
    EXPECT_FALSE(sf::RenderSettings::SetSkybox(notSky));
    // A null file is refused and logged like one of the wrong kind; it does not clear the sky.
    EXPECT_FALSE(sf::RenderSettings::SetSkybox(nullptr));
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(sf::RenderSettings::skybox().zenith, parsed->zenith) << "a refused file leaves the sky alone";

    // A generated arena writes its sky out in the scene; one that is not a sky is refused.
    Build(R"({"name": "Sky", "components": [{"type": "SkyBox", "material":
              {"kind": "SkyMaterial", "zenith": [0.1, 0.2, 0.3], "fogDensity": 0.02}}]})");
    EXPECT_EQ(sf::RenderSettings::skybox().zenith, sf::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FLOAT_EQ(sf::RenderSettings::skybox().fogDensity, 0.02f);
    EXPECT_EQ(parsed->coveredBelow, -90.0f) << "a sky that says nothing is drawn whole";
    // How far under the horizon the scene's ground hides the sky: never above it.
    for (const auto& [written, kept] : {std::pair{-10.0f, -10.0f}, {15.0f, 0.0f}, {-400.0f, -90.0f}}) {
        // The angle is kept within -90 to 0 degrees: -10 stays, 15 becomes 0 and -400 becomes -90.
        const auto sky = sf::SkyMaterial::FromJson({{"kind", "SkyMaterial"}, {"coveredBelow", written}});
        ASSERT_TRUE(sky.has_value());
        EXPECT_EQ(sky->coveredBelow, kept) << "written " << written;
    }
    Build(R"({"name": "Sky", "components": [{"type": "SkyBox", "material": {"kind": "Weapon"}}]})");
    EXPECT_EQ(sf::RenderSettings::skybox().zenith, sf::Color(0.1f, 0.2f, 0.3f, 1));
    // Only the refused Weapon material added a line; the inline sky and the out-of-range angles
    // were accepted silently.
    EXPECT_EQ(log.Lines().size(), 3u);

    sf::Engine::Reset();
    EXPECT_NE(sf::RenderSettings::skybox().zenith, parsed->zenith) << "a new engine starts with the default sky";
}

// A pick-up hovers above the ground: its shadow lies on the ground below it, face up, see-through.
TEST_F(RenderComponentsTest, ABlobShadowLiesOnTheGroundUnderItsObject) {
    // The object's y equals the shadow's height, so the ground under it is at 0.7 - 0.7 = 0.
    sf::GameObject* item = Build(R"({"name": "Item", "position": [3, 0.7, 4],
        "components": [{"type": "BlobShadow", "radius": 0.4, "height": 0.7}]})");
    const auto& children = item->transform().Children();
    // The patch is a child object that exists as soon as Build returns, before any frame.
    ASSERT_EQ(children.size(), 1u);
    const sf::Transform* patch = children.front();
    // The patch lies 0.03 above the ground at y 0.
    EXPECT_NEAR(patch->Position().y, 0.03f, 1e-4f);
    EXPECT_NEAR(patch->Position().x, 3.0f, 1e-4f);
    // A quad's own normal is (0, 0, -1), so the patch's rotation has to turn that direction to +Y.
    EXPECT_NEAR(glm::distance(patch->Rotation() * sf::Vector3(0, 0, -1), sf::Vector3(0, 1, 0)), 0.0f, 1e-4f)
        << "the quad's face points up";
    // The scale is the diameter, 2 x 0.4, as the quad is one unit wide.
    EXPECT_NEAR(patch->LocalScale().x, 0.8f, 1e-5f);
    const auto* renderer = patch->gameObject()->GetComponent<sf::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->material.Transparent());
    EXPECT_EQ(renderer->material.texture, sf::BlobShadow::kTexture);
}

TEST_F(RenderComponentsTest, MainCameraPrefersTheTagAndProjectsStraightAheadToTheMiddle) {
    EXPECT_EQ(sf::Camera::main(), nullptr);
    auto* other = sf::CreateObject("Overview")->AddComponent<sf::Camera>();
    // Without a tagged camera, an untagged one serves as the main camera.
    EXPECT_EQ(sf::Camera::main(), other);
    sf::GameObject* eye = sf::CreateObject("Eye");
    eye->SetTag(sf::Camera::kMainCameraTag);
    auto* main = eye->AddComponent<sf::Camera>();
    EXPECT_EQ(sf::Camera::main(), main);
    // A disabled camera is passed over even when it carries the tag.
    main->SetEnabled(false);
    EXPECT_EQ(sf::Camera::main(), other);
    main->SetEnabled(true);

    eye->transform().SetPosition({2, 1, 3});
    eye->transform().SetRotation(sf::Euler(0, 90, 0));  // looking along +X
    // The point is 12 - 2 = 10 units in front of the eye, and the returned z is that distance in
    // world units.
    const Vector3 ahead = main->WorldToScreenPoint({12, 1, 3});
    const sf::Vector2 middle = sf::UiScreen::Size() * 0.5f;
    EXPECT_NEAR(ahead.x, middle.x, 1e-2f);
    EXPECT_NEAR(ahead.y, middle.y, 1e-2f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-3f);
    // Screen y grows upwards here, unlike the rows of a Picture, which count from the top.
    EXPECT_GT(main->WorldToScreenPoint({12, 3, 3}).y, middle.y) << "higher is up the screen";
    EXPECT_GT(main->WorldToScreenPoint({12, 1, 1}).x, middle.x) << "-Z is on the right when looking along +X";
    // Dropping the depth leaves the screen point alone, and the way back gives a unit direction,
    // not a position.
    const Vector3 back = main->ScreenPointToDirection(sf::Vector2(ahead));
    EXPECT_NEAR(glm::distance(back, Vector3(1, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(RenderComponentsTest, OneShotEffectsEndOnTheSameClockWithOrWithoutDrawing) {
    auto* e = sf::CreateObject("Hit")->AddComponent<sf::ParticleEmitter>();
    e->duration = 0.1f;
    e->startLifetime = 0.5f;
    // Without variation the longest life is exactly 0.5 s, so the effect's end can be worked out:
    // 0.1 + 0.5 = 0.6 s.
    e->lifetimeVariation = 0.0f;
    e->burstCount = 20;
    e->autoDestroy = true;
    e->Play();
    EXPECT_TRUE(e->Particles().empty()) << "nothing is simulated while no frame is drawn";
    // The emitter destroys its own object, so from here on the test asks this reference, which
    // turns false then, and no longer touches e.
    sf::Ref<sf::GameObject> hit(e->gameObject());
    Frames(29);  // 0.58 s: the stream ran 0.1 s and its longest life is 0.5 s
    EXPECT_TRUE(hit) << "still alive at 0.58 s";
    // 32 frames make 0.64 s.
    Frames(3);
    EXPECT_FALSE(hit) << "removed once 0.6 s have passed";

    // Drawn: the burst is simulated, falls under gravity and dies of age.
    sf::RenderActivity::SetDrawing(true);
    auto* pooled = sf::CreateObject("Sparks")->AddComponent<sf::ParticleEmitter>();
    pooled->burstCount = 15;
    pooled->gravity = 1;
    pooled->startLifetime = 0.3f;
    pooled->lifetimeVariation = 0;
    pooled->duration = 0.05f;
    pooled->Play();
    // Play emits the whole burst itself, before any Simulate call.
    EXPECT_EQ(pooled->Particles().size(), 15u);
    const float vy = pooled->Particles()[0].velocity.y;
    pooled->Simulate(0.1f);
    // A gravity of 1 means 9.81 downwards, so 0.1 s takes 0.981 off the vertical speed.
    EXPECT_NEAR(pooled->Particles()[0].velocity.y, vy - 0.981f, 1e-3f);
    // The particles are now 0.4 s old, beyond their 0.3 s, and the 0.05 s stream has ended too, so
    // nothing keeps the effect alive.
    pooled->Simulate(0.3f);
    EXPECT_TRUE(pooled->Particles().empty());
    EXPECT_FALSE(pooled->IsAlive());
    pooled->Play();  // replayed from the pool
    EXPECT_EQ(pooled->Particles().size(), 15u);
    // Drawing was switched on through a static call, not on this emitter, so it is switched off
    // again here.
    sf::RenderActivity::SetDrawing(false);
}

}  // namespace
