// Work that a software rasteriser makes a frame wait for, done while a scene loads instead of
// in the middle of play: a hidden panel's labels and the counts a label shows later draw no new
// glyph and open no new font size when they show; a world picture prepared with the level makes
// no mipmaps when it is first drawn.
#include <gtest/gtest.h>

#include <string>

#include "DrawnTest.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/PrimitiveMesh.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using rendertest::DrawnTest;

sf::Text* Label(sf::Transform* parent, const char* name, sf::Vector2 size, std::string text) {
    sf::GameObject* o = sf::CreateObject(name, parent);
    auto* rt = o->AddComponent<sf::RectTransform>();
    rt->sizeDelta = size;
    auto* label = o->AddComponent<sf::Text>();
    label->text = std::move(text);
    return label;
}

// What the graphics side has done for the first time since `before`, as one line to compare.
std::string NewWork(const sf::Renderer::Totals& before, const sf::Renderer::Totals& now) {
    return "sizes " + std::to_string(now.fontSizes - before.fontSizes) + ", advances " +
           std::to_string(now.advances - before.advances) + ", glyphs " + std::to_string(now.glyphs - before.glyphs) +
           ", mipmaps " + std::to_string(now.mipmaps - before.mipmaps);
}

// A level's interface: a clock and an ammo count shown from the start, a results panel hidden
// until the outcome with a best-fit title and a best-fit reward that counts up.
TEST_F(DrawnTest, LabelsShownLaterAndTheCountsTheyShowDrawNothingNew) {
    if (RanUnderXvfb()) return;
    sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
    sf::GameObject* canvas = sf::CreateObject("Canvas");
    canvas->AddComponent<sf::RectTransform>();
    canvas->AddComponent<sf::Canvas>();
    sf::Text* clock = Label(&canvas->transform(), "Clock", {200, 60}, "01:30");
    clock->fontSize = 40;
    sf::Text* ammo = Label(&canvas->transform(), "Ammo", {200, 60}, "0/0");
    ammo->fontSize = 28;
    sf::GameObject* panel = sf::CreateObject("Results", &canvas->transform());
    panel->AddComponent<sf::RectTransform>()->sizeDelta = {800, 600};
    sf::Text* title = Label(&panel->transform(), "Title", {500, 90}, "VICTORY");
    sf::Text* reward = Label(&panel->transform(), "Reward", {220, 80}, "0");
    for (sf::Text* fit : {title, reward}) {
        fit->bestFit = true;
        fit->minSize = 14;
        fit->maxSize = 68;
    }
    panel->SetActive(false);
    sf::Engine::Get().SetActiveSceneName("Level");
    OpenWindow();
    Frames(2);
    const sf::Renderer::Totals loaded = renderer().Counted();
    EXPECT_GT(loaded.glyphs, 0);

    // Play: the clock runs down, the ammo counts; the outcome shows the panel and counts up.
    for (const char* time : {"01:29", "00:47", "00:05"}) {
        clock->text = time;
        ammo->text = std::string(time).substr(3) + "/120";
        Frames(1);
    }
    panel->SetActive(true);
    for (const char* coins : {"0", "45", "780", "3600", "125000"}) {
        reward->text = coins;
        Frames(1);
    }
    EXPECT_EQ(NewWork(loaded, renderer().Counted()), NewWork(loaded, loaded));
}

TEST_F(DrawnTest, AWorldPicturePreparedWithTheLevelMakesNoMipmapsWhenFirstDrawn) {
    if (RanUnderXvfb()) return;
    sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
    auto flash = std::make_shared<sf::Texture>(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
    OpenWindow();
    Frames(1);
    sf::Renderer::PrepareWorldPictures({flash});
    const sf::Renderer::Totals prepared = renderer().Counted();
    // The first shot: its flash appears in front of the camera.
    sf::GameObject* shot = sf::CreateObject("Flash");
    shot->transform().SetLocalPosition({0, 0, 2});
    auto* quad = shot->AddComponent<sf::MeshRenderer>();
    quad->SetPrimitive(sf::PrimitiveMesh::kQuad);
    quad->SetTexture(flash);
    Frames(2);
    EXPECT_EQ(renderer().Counted().mipmaps, prepared.mipmaps);
    EXPECT_GE(renderer().Stats().meshes, 1u) << "the flash was drawn";
}

}  // namespace
