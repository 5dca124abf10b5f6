// Pictures once the graphics card has them: one read from a file is drawn from the card's copy
// and lets its own go, frame after frame, without reading its file again; one made in memory
// keeps its pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawnTest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using rendertest::DrawnTest;

// Opaque RGBA pixels of a single colour, side x side of them.
std::vector<std::uint8_t> Solid(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < side * side; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
}

// Puts a temporary folder in front of the content folders, so a test can write a picture file and
// load it by name.
class PicturesOnTheCard : public DrawnTest {
protected:
    void SetUp() override {
        DrawnTest::SetUp();
        previousDirs_ = sf::Resources::ContentDirs();
        std::vector<std::string> dirs = previousDirs_;
        // First in the list, with the previous folders kept behind it.
        dirs.insert(dirs.begin(), content.path());
        sf::Resources::SetContentDirs(dirs);
    }
    void TearDown() override {
        // The folder list is static state of Resources, so it is put back before the base class
        // tears down.
        sf::Resources::SetContentDirs(previousDirs_);
        DrawnTest::TearDown();
    }
    // An image of `picture` centred at (anchorX, middle) of a black screen.
    void Show(const char* name, float anchorX, std::shared_ptr<sf::Texture> picture) {
        // The first call makes the camera and canvas; later calls add their image to the same
        // canvas.
        if (!canvas_) {
            auto* camera = sf::CreateObject("Main Camera")->AddComponent<sf::Camera>();
            camera->clearFlags = sf::CameraClearFlags::SolidColor;
            camera->backgroundColor = {0, 0, 0, 1};
            canvas_ = sf::CreateObject("Canvas");
            canvas_->AddComponent<sf::RectTransform>();
            canvas_->AddComponent<sf::Canvas>();
        }
        sf::GameObject* o = sf::CreateObject(name, &canvas_->transform());
        auto* rt = o->AddComponent<sf::RectTransform>();
        rt->anchorMin = rt->anchorMax = {anchorX, 0.5f};
        rt->sizeDelta = {160, 160};
        o->AddComponent<sf::Image>()->SetSprite(std::move(picture));
    }

    // A member, so the folder already exists when SetUp reads its path.
    sftest::TempDir content;

private:
    sf::GameObject* canvas_ = nullptr;
    std::vector<std::string> previousDirs_;
};

TEST_F(PicturesOnTheCard, AFilesPictureIsDrawnFromTheCardsCopyAndAMadeOneKeepsItsPixels) {
    if (RanUnderXvfb()) return;
    // Written before the Load below, which finds the file by its name without the extension.
    ASSERT_TRUE(sf::Screenshot::WritePng(content.file("Red.png"), 32, 32, Solid(32, 255, 0, 0)));
    const auto fromFile = sf::Resources::Load<sf::Texture>("Red");
    const auto made = std::make_shared<sf::Texture>(32, 32, Solid(32, 0, 0, 255));
    // The pixels are in memory before drawing, so their absence later shows that drawing let them
    // go.
    ASSERT_TRUE(fromFile && fromFile->HoldsPixels());
    Show("FromFile", 0.25f, fromFile);
    Show("Made", 0.75f, made);
    OpenWindow();
    Frames(1);
    // Taken after the first frame has uploaded both pictures; later frames must not raise it.
    const long uploads = renderer().Counted().textures;
    EXPECT_TRUE(fromFile->OnGpu());
    EXPECT_TRUE(made->OnGpu());
    EXPECT_FALSE(fromFile->HoldsPixels());
    EXPECT_TRUE(made->HoldsPixels());
    // The size stays known after the pixels are gone.
    EXPECT_EQ(fromFile->Width(), 32);
    EXPECT_EQ(fromFile->Height(), 32);

    Frames(3);
    EXPECT_FALSE(fromFile->HoldsPixels()) << "a drawn picture is not read again from its file";
    EXPECT_EQ(renderer().Counted().textures, uploads) << "nor uploaded again";
    const rendertest::Picture frame = LastFrame();
    // The images are centred at anchors 0.25 and 0.75, so these samples fall in the middle of
    // each. Red on the left proves that the card's copy is what gets drawn, as the file's picture
    // no longer holds pixels.
    const sf::Color left = frame.At(frame.width / 4, frame.height / 2), right = frame.At(frame.width * 3 / 4, frame.height / 2);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
}

}  // namespace
