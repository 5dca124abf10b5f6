/*
 * Supports tests that open a real window and compare what was drawn. Set-up records whether the
 * test ran elsewhere, OpenWindow turns on frame keeping, and LastFrame then returns the kept
 * frame. Frames and decoded PNG files both become top-down RGBA pictures, so tests sample either
 * alike.
 */
#include "DrawnTest.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Asset.h"
#include "support/Display.h"

namespace rendertest {

void DrawnTest::SetUp() {
    EngineTest::SetUp();
    ranElsewhere_ = sftest::RunElsewhereWithoutDisplay();
}

void DrawnTest::OpenWindow() {
    sf::WindowOptions options;
    options.title = "Sevenfront render test";
    options.vsync = false;
    ASSERT_TRUE(sf::Engine::Get().GetSystem<sf::Window>().Open(options)) << "no GL window on this display";
    renderer().KeepFrames(true);
}

sf::Color Picture::At(int x, int y) const {
    // Four bytes a pixel; x and y are not range-checked.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

Picture DrawnTest::LastFrame() {
    Picture p;
    // This call also fills in the width and height used below.
    const auto& bottomUp = renderer().LastFrame(p.width, p.height);
    const size_t row = static_cast<size_t>(p.width) * 4;
    p.rgba.resize(bottomUp.size());
    for (int y = 0; y < p.height; ++y)
        std::memcpy(p.rgba.data() + static_cast<size_t>(y) * row, bottomUp.data() + static_cast<size_t>(p.height - 1 - y) * row, row);
    return p;
}

Picture DrawnTest::LoadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    // An undecodable file gives an empty 0 x 0 picture.
    if (auto t = sf::Texture::Decode(bytes)) {
        p.width = t->Width();
        p.height = t->Height();
        p.rgba = t->Pixels();
    }
    return p;
}

}  // namespace rendertest
