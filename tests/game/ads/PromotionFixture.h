#pragma once
// A fresh install for the promotion code: an empty data folder, and a content folder holding
// only the packaged lists and icons a test writes. PNG bytes are made here, so a test can hand
// out good, truncated and foreign pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"
#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"

namespace sftest {

std::vector<std::uint8_t> PngBytes(int width, int height);
std::vector<std::uint8_t> JpegBytes(int width, int height);
// Every regular file below `folder`, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& folder);

// An empty data folder and settings store, for a test that runs on the game's own packaged
// lists; the folder the run had is given back at Close.
class FreshPlayerData {
public:
    void Open() {
        previous_ = sf::os::DataFolder();
        sf::os::SetDataFolder(dir_.path());
        sf::Prefs::Open(dir_.path());
    }
    void Close() {
        sf::Prefs::Close();
        sf::os::SetDataFolder(previous_);
    }

private:
    TempDir dir_;
    std::string previous_;
};

class PromotionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousDirs_ = sf::Resources::ContentDirs();
        previousData_ = sf::os::DataFolder();
        std::filesystem::create_directories(data());
        sf::os::SetDataFolder(data());
        sf::Resources::SetContentDirs({content()});
        sf::Resources::ClearCache();
    }
    void TearDown() override {
        sf::Resources::SetContentDirs(previousDirs_);
        sf::Resources::ClearCache();
        sf::os::SetDataFolder(previousData_);
        EngineTest::TearDown();
    }
    std::string data() const { return root.file("data"); }
    std::string content() const { return root.file("content"); }
    void Packaged(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(content() + "/" + path).parent_path());
        std::ofstream(content() + "/" + path) << text;
    }
    void PackagedPicture(const std::string& path, int side = 4) const {
        const auto bytes = PngBytes(side, side);
        std::filesystem::create_directories(std::filesystem::path(content() + "/" + path).parent_path());
        std::ofstream(content() + "/" + path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TempDir root;

private:
    std::vector<std::string> previousDirs_;
    std::string previousData_;
};

}  // namespace sftest
