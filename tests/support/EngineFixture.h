#pragma once
// A fresh engine for each test, stepped on the game's fixed 50 Hz frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"

namespace sftest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { sf::Engine::Reset(); }
    void TearDown() override { sf::Engine::Reset(); }

    sf::Engine& engine() { return sf::Engine::Get(); }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) sf::Engine::Get().Step(dt);
    }
};

// A temporary folder removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace sftest
