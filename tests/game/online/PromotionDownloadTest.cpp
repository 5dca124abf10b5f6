// The promoted games' lists from the title data and their icons from the content store, against
// a real server, over three runs on one data folder: the first run shows the packaged list, the
// second the received one with the icon downloaded, the third takes the icon from the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionGameManager.h"
#include "platform/engine/Os.h"

namespace {
using nlohmann::json;

// A PNG of one pixel, as an operator would upload it.
const std::vector<std::uint8_t> kOnePixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d,
    0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class PromotionDownloadTest : public sftest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        previousData_ = sf::os::DataFolder();
        sf::os::SetDataFolder(dir.file("data"));
        PromotionGameManager::Destroy();
        std::filesystem::create_directories(dir.file("content"));
        std::ofstream(dir.file("content/TideTyrant.png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(kOnePixelPng.data()), static_cast<std::streamsize>(kOnePixelPng.size()));
    }
    void TearDown() override {
        PromotionGameManager::Destroy();
        sf::os::SetDataFolder(previousData_);
        OnlineTest::TearDown();
    }
    // A run receiving the common list from the title data, until every icon it asks for is in.
    std::vector<std::string> RunReceivingTheList(BackendManager& manager) {
        PromotionGameManager::Destroy();
        const json list = {{"AdContent", json::array({{{"GameName", "Tide Tyrant"}, {"GameTextureName", "TideTyrant.png"},
                                                      {"GamePackageId", "com.sevenfront.tidetyrant"}},
                                                     {{"GameName", "Harbor Run"}, {"GameTextureName", "HarborRun.png"},
                                                      {"GamePackageId", "com.sevenfront.harborrun"}}})}};
        manager.GetTitleDataResult({{BackendManager::kCommonPromotionKey, list.dump()}});
        Settle();
        FramesUntil([] { return PromotionGameManager::instance->CommonPromotionGameInfoList().size() >= 2; });
        std::vector<std::string> packages;
        for (const auto& info : PromotionGameManager::instance->CommonPromotionGameInfoList())
            packages.push_back(info.gamePackageId + "/" + info.iconTexturefrom);
        return packages;
    }

private:
    std::string previousData_;
};

TEST_F(PromotionDownloadTest, TheReceivedListTakesOverNextRunWithItsIconDownloadedOnceAndCached) {
    const auto first = RunReceivingTheList(StartRun());
    EXPECT_EQ(first.size(), 6u) << "the packaged list of our six games";
    EXPECT_EQ(first.front(), "com.sevenfront.harborrun/Packaged");

    const auto second = RunReceivingTheList(RestartRun());
    EXPECT_EQ(second, (std::vector<std::string>{"com.sevenfront.harborrun/Packaged", "com.sevenfront.tidetyrant/Download"}));
    EXPECT_EQ(cache_files::ReadBytes(dir.file("data/Cache/Texture/Common/TideTyrant.png")), kOnePixelPng);

    std::filesystem::remove(dir.file("content/TideTyrant.png"));  // the store no longer has it
    const auto third = RunReceivingTheList(RestartRun());
    EXPECT_EQ(third, (std::vector<std::string>{"com.sevenfront.tidetyrant/Cache", "com.sevenfront.harborrun/Packaged"}));
}
}  // namespace
