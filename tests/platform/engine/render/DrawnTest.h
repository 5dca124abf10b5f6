#pragma once
// Tests that draw into a real window (see support/Display.h for how they get one). Start each
// test body with
//   if (RanUnderXvfb()) return;
#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/window/Window.h"
#include "support/EngineFixture.h"

namespace rendertest {

// A frame as RGBA rows from the top (as a screenshot file holds them).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    sf::Color At(int x, int y) const;  // y from the top
};

class DrawnTest : public sftest::EngineTest {
protected:
    void SetUp() override;
    bool RanUnderXvfb() const { return ranElsewhere_; }

    // Opens a 1280 x 720 window with a renderer that keeps each drawn frame.
    void OpenWindow();
    sf::Renderer& renderer() { return sf::Engine::Get().GetSystem<sf::Renderer>(); }
    Picture LastFrame();
    static Picture LoadPng(const std::string& path);

private:
    bool ranElsewhere_ = false;
};

}  // namespace rendertest
