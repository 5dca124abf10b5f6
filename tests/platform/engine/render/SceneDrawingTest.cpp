// The whole scene drawn into a window: sky, lit boxes, particles, the weapon and the interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "DrawnTest.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DemoScene.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Billboard.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/SkyMaterial.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiScreen.h"

namespace {

using rendertest::DrawnTest;
using rendertest::Picture;

// A main camera that clears to black.
void BlackBackground() {
    auto* camera = sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
    camera->clearFlags = sf::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
}

sf::GameObject* MakeCanvas() {
    sf::GameObject* canvas = sf::CreateObject("Canvas");
    canvas->AddComponent<sf::RectTransform>();
    canvas->AddComponent<sf::Canvas>();
    return canvas;
}

float Brightness(sf::Color c) { return (c.r + c.g + c.b) / 3.0f; }

sf::Color Average(const Picture& p, int x0, int y0, int size) {
    sf::Color sum{0, 0, 0, 0};
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x) sum += p.At(x, y);
    return sum / static_cast<float>(size * size);
}

size_t DistinctColours(const Picture& p) {
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        colours.insert(static_cast<std::uint32_t>(p.rgba[i]) << 16 | static_cast<std::uint32_t>(p.rgba[i + 1]) << 8 | p.rgba[i + 2]);
    return colours.size();
}

// Screenshots also go to $SF_SCREENSHOT_DIR when set, to look at.
std::string ShotPath(const sftest::TempDir& dir, const std::string& name) {
    const char* keep = std::getenv("SF_SCREENSHOT_DIR");
    return keep && *keep ? std::string(keep) + "/" + name : dir.file(name);
}

TEST_F(DrawnTest, DemoSceneScreenshotShowsSkyGradientMarkerBoxAndText) {
    if (RanUnderXvfb()) return;
    const sf::DemoScene scene = sf::DemoScene::Build();
    OpenWindow();
    Frames(30);  // particles fill in, every picture is uploaded

    // Frame figures for the report; never asserted.
    renderer().KeepFrames(false);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    timespec t0{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
    constexpr int kTimed = 120;
    Frames(kTimed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kTimed;
    timespec t1{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
    const double mainMs = ((t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6) / kTimed;
    const auto& stats = renderer().Stats();
    std::printf("[ figures ] %.1f fps (processor time a frame: %.1f ms on the game's thread, %.1f ms on all) over %d frames at 1280x720: %zu meshes in %d draw calls, %zu sprite quads, %d interface "
                "draw calls (%d crates, %d soldier limbs)\n",
                kTimed / seconds, mainMs, cpuMs, kTimed, stats.meshes, stats.meshDrawCalls, stats.spriteQuads, stats.uiDrawCalls, scene.crates,
                scene.limbs);
    EXPECT_GT(stats.spriteQuads, 100u);
    EXPECT_LT(stats.meshDrawCalls, 30) << "the boxes should be drawn in batches";

    sftest::TempDir dir;
    const std::string path = ShotPath(dir, "demo-scene.png");
    ASSERT_TRUE(sf::Renderer::SaveScreenshot(path));
    Frames(1);
    const Picture shot = LoadPng(path);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    EXPECT_GT(DistinctColours(shot), 3000u) << "a lit, textured, fogged scene has many colours";
    // The sky: bluer and darker at the zenith, lighter towards the horizon.
    const sf::Color top = Average(shot, 1100, 2, 8), lower = Average(shot, 1100, 200, 8);
    EXPECT_GT(top.b, top.r + 0.2f);
    EXPECT_LT(Brightness(top), Brightness(lower) - 0.05f);
    // The red crate fills the middle of the screen, lit but still red.
    const sf::Color middle = Average(shot, 630, 350, 20);
    EXPECT_GT(middle.r, 0.35f);
    EXPECT_GT(middle.r, 2.0f * middle.g);
    EXPECT_GT(middle.r, 2.0f * middle.b);
    // The title text in the top-left corner: white glyph pixels.
    int white = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 25; x < 900; ++x)
            if (Brightness(shot.At(x, y)) > 0.92f) ++white;
    EXPECT_GT(white, 800);
}

TEST_F(DrawnTest, OnlyFrontFacesAreDrawn) {
    if (RanUnderXvfb()) return;
    BlackBackground();
    // Two unlit quads at the same distance: the left one faces the camera, the right one away.
    for (float x : {-1.0f, 1.0f}) {
        sf::GameObject* q = sf::CreateObject(x < 0 ? "Facing" : "Away");
        q->transform().SetLocalPosition({x, 0, 4});
        if (x > 0) q->transform().SetLocalEulerAngles({0, 180, 0});
        auto* r = q->AddComponent<sf::MeshRenderer>();
        r->SetPrimitive(sf::PrimitiveMesh::kQuad);
        r->material.unlit = true;
        r->material.color = {0, 1, 0, 1};
    }
    OpenWindow();
    Frames(2);
    const Picture frame = LastFrame();
    const int y = frame.height / 2;
    const float left = frame.At(frame.width / 2 - static_cast<int>(frame.height * 0.215f), y).g;
    const float right = frame.At(frame.width / 2 + static_cast<int>(frame.height * 0.215f), y).g;
    EXPECT_GT(left, 0.9f) << "the quad facing the camera is drawn";
    EXPECT_LT(right, 0.1f) << "the back of the other quad is culled";
}

// The weapon in hand is drawn after the world over a cleared depth buffer: a wall closer than
// the weapon does not cut into it. On the world's layer the same wall hides it.
TEST_F(DrawnTest, FirstPersonLayerDrawsOverTheWorld) {
    if (RanUnderXvfb()) return;
    sf::GameObject* cam = sf::CreateObject("Main Camera");
    cam->AddComponent<sf::Camera>();
    auto unlitShape = [](const char* name, const char* mesh, sf::Vector3 at, sf::Vector3 scale, sf::Color colour,
                         sf::Transform* parent) {
        sf::GameObject* o = sf::CreateObject(name, parent);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale(scale);
        auto* r = o->AddComponent<sf::MeshRenderer>();
        r->SetPrimitive(mesh);
        r->material.unlit = true;
        r->material.color = colour;
        return o;
    };
    unlitShape("Wall", sf::PrimitiveMesh::kQuad, {0, 0, 0.4f}, {4, 4, 1}, {0, 1, 0, 1}, nullptr);
    sf::GameObject* weapon =
        unlitShape("Weapon", sf::PrimitiveMesh::kCube, {0, 0, 0.6f}, {0.1f, 0.1f, 0.1f}, {1, 0, 0, 1}, &cam->transform());
    weapon->SetLayer(sf::RenderSettings::firstPersonLayer());
    OpenWindow();
    Frames(2);
    Picture frame = LastFrame();
    const sf::Color inHand = frame.At(frame.width / 2, frame.height / 2);
    EXPECT_GT(inHand.r, 0.9f);
    EXPECT_LT(inHand.g, 0.1f);
    EXPECT_GT(frame.At(20, 20).g, 0.9f) << "the wall fills the rest of the view";

    weapon->SetLayer(0);
    Frames(1);
    frame = LastFrame();
    EXPECT_GT(frame.At(frame.width / 2, frame.height / 2).g, 0.9f) << "on the world's layer the wall in front hides it";
}

// A see-through picture in the hand blends over the world, also in a frame in which glowing
// (additively blended) sprites were drawn before it.
TEST_F(DrawnTest, SeeThroughPicturesInTheHandBlendAfterGlowingSprites) {
    if (RanUnderXvfb()) return;
    sf::GameObject* cam = sf::CreateObject("Main Camera");
    cam->AddComponent<sf::Camera>();
    sf::GameObject* wall = sf::CreateObject("Wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->transform().SetLocalScale({40, 40, 1});
    auto* wallLook = wall->AddComponent<sf::MeshRenderer>();
    wallLook->SetPrimitive(sf::PrimitiveMesh::kQuad);
    wallLook->material.unlit = true;
    wallLook->material.color = {0, 0.5f, 0, 1};
    // A glow off to the side, drawn by the sprite pass before the hand.
    sf::GameObject* glow = sf::CreateObject("Glow");
    glow->transform().SetPosition({1.5f, 1.0f, 4});
    auto* spark = glow->AddComponent<sf::Billboard>();
    spark->size = {0.5f, 0.5f};
    spark->blend = sf::ParticleBlend::Additive;
    // In the hand: a picture that is opaque red on its left half and clear (red, alpha 0) on its right.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) rgba.insert(rgba.end(), {255, 0, 0, std::uint8_t(x < 8 ? 255 : 0)});
    sf::GameObject* flash = sf::CreateObject("Flash", &cam->transform());
    flash->SetLayer(sf::RenderSettings::firstPersonLayer());
    flash->transform().SetLocalPosition({0, 0, 0.5f});
    flash->transform().SetLocalScale({0.4f, 0.4f, 1});
    auto* look = flash->AddComponent<sf::MeshRenderer>();
    look->SetPrimitive(sf::PrimitiveMesh::kQuad);
    look->SetTexture(std::make_shared<sf::Texture>(16, 16, std::move(rgba)));
    look->material.unlit = true;
    look->material.color = {1, 1, 1, 0.95f};
    OpenWindow();
    Frames(3);
    const Picture frame = LastFrame();
    const int cx = frame.width / 2, cy = frame.height / 2, quarter = frame.height / 10;
    const sf::Color opaque = frame.At(cx - quarter, cy), clear = frame.At(cx + quarter, cy);
    // Which half is which depends on the quad's facing; one must be red, the other the wall.
    const sf::Color red = opaque.r > clear.r ? opaque : clear, seen = opaque.r > clear.r ? clear : opaque;
    EXPECT_GT(red.r, 0.8f) << "the opaque half is missing";
    EXPECT_LT(seen.r, 0.1f) << "the clear half is drawn";
    EXPECT_GT(seen.g, 0.4f) << "the wall does not show through the clear half";
}

// A picture whose top half is red and bottom half blue shows red at the top, on a quad in the
// world and as an interface picture alike.
TEST_F(DrawnTest, PicturesKeepTheirTopUpInTheWorldAndTheInterface) {
    if (RanUnderXvfb()) return;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) rgba.insert(rgba.end(), {std::uint8_t(y < 8 ? 255 : 0), 0, std::uint8_t(y < 8 ? 0 : 255), 255});
    auto picture = std::make_shared<sf::Texture>(16, 16, std::move(rgba));
    BlackBackground();
    sf::GameObject* quad = sf::CreateObject("Poster");
    quad->transform().SetLocalPosition({-0.6f, 0, 2});
    auto* r = quad->AddComponent<sf::MeshRenderer>();
    r->SetPrimitive(sf::PrimitiveMesh::kQuad);
    r->material.unlit = true;
    sf::GameObject* canvas = MakeCanvas();
    sf::GameObject* icon = sf::CreateObject("Icon", &canvas->transform());
    auto* rt = icon->AddComponent<sf::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.75f, 0.5f};
    rt->sizeDelta = {200, 200};
    icon->AddComponent<sf::RawImage>()->texture = picture;
    r->SetTexture(picture);
    OpenWindow();
    Frames(2);
    const Picture frame = LastFrame();
    // The quad: 1 unit wide at 2 units, left of the middle; the icon right of the middle.
    const int quadX = frame.width / 2 - static_cast<int>(0.6f / 2.0f / std::tan(glm::radians(30.0f)) * frame.height / 2);
    const int iconX = frame.width * 3 / 4;
    for (int x : {quadX, iconX}) {
        const sf::Color top = frame.At(x, frame.height / 2 - 40), bottom = frame.At(x, frame.height / 2 + 40);
        EXPECT_GT(top.r, 0.8f) << "x " << x;
        EXPECT_LT(top.b, 0.2f) << "x " << x;
        EXPECT_GT(bottom.b, 0.8f) << "x " << x;
        EXPECT_LT(bottom.r, 0.2f) << "x " << x;
    }
}

// One picture (red left half, blue right half) tiled twice across one image and drawn whole in
// another: only the tiled one wraps, so the middle row crosses two red bands on the left and one
// on the right, the picture being on the card once for both.
TEST_F(DrawnTest, TiledImagesWrapTheirPictureAndOthersDoNot) {
    if (RanUnderXvfb()) return;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) rgba.insert(rgba.end(), {std::uint8_t(x < 32 ? 255 : 0), 0, std::uint8_t(x < 32 ? 0 : 255), 255});
    auto picture = std::make_shared<sf::Texture>(64, 64, std::move(rgba));
    BlackBackground();
    sf::GameObject* canvas = MakeCanvas();
    auto place = [&](const char* name, float anchorX) {
        sf::GameObject* o = sf::CreateObject(name, &canvas->transform());
        auto* rt = o->AddComponent<sf::RectTransform>();
        rt->anchorMin = rt->anchorMax = {anchorX, 0.5f};
        rt->sizeDelta = {128, 64};
        return o;
    };
    auto* tiled = place("Tiled", 0.25f)->AddComponent<sf::Image>();
    tiled->type = sf::ImageType::Tiled;
    tiled->SetSprite(picture);
    place("Whole", 0.75f)->AddComponent<sf::RawImage>()->texture = picture;
    OpenWindow();
    Frames(2);
    const Picture frame = LastFrame();
    auto redBands = [&](int fromX, int toX) {
        int bands = 0;
        bool inRed = false;
        for (int x = fromX; x < toX; ++x) {
            const sf::Color c = frame.At(x, frame.height / 2);
            const bool red = c.r > 0.8f && c.b < 0.2f;
            if (red && !inRed) ++bands;
            inRed = red;
        }
        return bands;
    };
    EXPECT_EQ(redBands(0, frame.width / 2), 2);
    EXPECT_EQ(redBands(frame.width / 2, frame.width), 1);
}

// Labels in Chinese, Japanese and Portuguese, one band each, white on a black screen: each band
// holds glyph pixels, and only where its label is.
TEST_F(DrawnTest, InterfaceTextInEveryLanguageDrawsGlyphs) {
    if (RanUnderXvfb()) return;
    BlackBackground();
    sf::GameObject* canvas = MakeCanvas();
    const char* labels[] = {"金币不足，请稍后再试", "武器を選んでください", "Munição esgotada, recarregue"};
    for (int i = 0; i < 3; ++i) {
        sf::GameObject* o = sf::CreateObject("Label" + std::to_string(i), &canvas->transform());
        auto* rt = o->AddComponent<sf::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        rt->sizeDelta = {1200, 100};
        rt->SetAnchoredPosition({60, -60.0f - 200.0f * static_cast<float>(i)});  // bands 60..160, 260..360, 460..560
        auto* text = o->AddComponent<sf::Text>();
        text->text = labels[i];
        text->fontSize = 48;
        text->alignment = sf::TextAnchor::MiddleLeft;
    }
    OpenWindow();
    Frames(2);
    const Picture frame = LastFrame();
    const float scale = sf::UiScreen::ScaleFactor();
    auto litRows = [&](float fromRef, float toRef) {
        int lit = 0;
        for (int y = static_cast<int>(fromRef * scale); y < static_cast<int>(toRef * scale); ++y)
            for (int x = 0; x < frame.width; ++x) lit += Brightness(frame.At(x, y)) > 0.5f ? 1 : 0;
        return lit;
    };
    for (int i = 0; i < 3; ++i) {
        const float top = 60.0f + 200.0f * static_cast<float>(i);
        EXPECT_GT(litRows(top, top + 100), 2500) << labels[i];
        EXPECT_EQ(litRows(top + 110, top + 190), 0) << "nothing between the bands";
    }
}

}  // namespace

namespace {

// The first pixel from the left along the middle row brighter than half.
int FirstBright(const Picture& frame, int fromX, int toX) {
    for (int x = fromX; x < toX; ++x)
        if (Brightness(frame.At(x, frame.height / 2)) > 0.5f) return x;
    return -1;
}

// A lower scene resolution draws the world in blocks (its edges fall on the coarse grid of
// scene pixels) while the interface over it keeps the window's resolution. The quad and the
// panel have edges off that grid, as the full-resolution picture shows.
TEST_F(DrawnTest, ALowerSceneResolutionDrawsTheWorldInBlocksButNotTheInterface) {
    if (RanUnderXvfb()) return;
    BlackBackground();
    sf::GameObject* quad = sf::CreateObject("World");
    quad->transform().SetLocalPosition({-1.3f, 0, 4});
    quad->transform().SetLocalScale({2, 2, 1});  // about 300 pixels wide, left of the middle
    auto* r = quad->AddComponent<sf::MeshRenderer>();
    r->SetPrimitive(sf::PrimitiveMesh::kQuad);
    r->material.unlit = true;
    r->material.color = {1, 1, 1, 1};
    sf::GameObject* panel = sf::CreateObject("Panel", &MakeCanvas()->transform());
    auto* rt = panel->AddComponent<sf::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.75f, 0.5f};
    rt->sizeDelta = {203, 101};
    panel->AddComponent<sf::Image>();
    OpenWindow();
    constexpr int kBlock = 4;  // window pixels per scene pixel at a quarter of the resolution
    for (const float scale : {1.0f, 1.0f / kBlock}) {
        sf::RenderSettings::SetSceneScale(scale);
        Frames(2);
        const Picture frame = LastFrame();
        ASSERT_EQ(frame.width, 1280) << "the frame keeps the window's size";
        const int half = frame.width / 2;
        const int worldEdge = FirstBright(frame, 0, half), panelEdge = FirstBright(frame, half, frame.width);
        ASSERT_GT(worldEdge, 0) << "the world quad is drawn, scale " << scale;
        ASSERT_GT(panelEdge, half) << "the panel is drawn, scale " << scale;
        EXPECT_NE(panelEdge % kBlock, 0) << "the interface keeps the window's pixels, scale " << scale;
        if (scale < 1.0f) EXPECT_EQ(worldEdge % kBlock, 0) << "the world's edge on the coarse grid";
        else EXPECT_NE(worldEdge % kBlock, 0) << "at full resolution the world's edge is off the coarse grid";
    }
}

// The low sky that a scene's ground hides is left out: the view above it is the same to the
// pixel, and what the dome no longer reaches is the ground colour of the clear, not the last
// frame's pixels.
TEST_F(DrawnTest, ASkyCoveredBelowTheHorizonIsDrawnOnlyAboveIt) {
    if (RanUnderXvfb()) return;
    auto* camera = sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
    camera->transform()->SetLocalEulerAngles({5, 0, 0});  // a little down: the middle row is 5 degrees under
    sf::SkyMaterial sky;
    sky.zenith = {0, 1, 0, 1};
    sky.horizon = sky.fogColor = {0, 0, 1, 1};
    sky.ground = {1, 0, 0, 1};
    sky.sunDirection = glm::normalize(sf::Vector3(0, 0.5f, -1));  // behind the camera
    OpenWindow();
    sf::RenderSettings::SetSkybox(sky);
    Frames(2);
    const Picture whole = LastFrame();
    sky.coveredBelow = -10;
    sf::RenderSettings::SetSkybox(sky);
    Frames(2);
    const Picture covered = LastFrame();
    ASSERT_EQ(whole.rgba.size(), covered.rgba.size());
    // 10 degrees under the horizon is about row 414 of 720 in the middle, and lower at the sides.
    const size_t aboveTheCut = static_cast<size_t>(whole.width) * 4 * 400;
    EXPECT_TRUE(std::equal(whole.rgba.begin(), whole.rgba.begin() + static_cast<long>(aboveTheCut), covered.rgba.begin()))
        << "the sky above the covered part changed";
    for (const int x : {0, 640, 1279}) {
        const sf::Color low = covered.At(x, 719);
        EXPECT_NEAR(low.r, 1.0f, 1e-3f) << "column " << x;
        EXPECT_NEAR(low.g + low.b, 0.0f, 1e-3f) << "column " << x;
        EXPECT_LT(whole.At(x, 719).r, 0.99f) << "the whole dome has its own gradient there, column " << x;
    }
}

}  // namespace
