// The resource catalogue over a small content tree of its own: paths, index rules, orders,
// lists read once, and the weapon description table.
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "game/foundation/GameConst.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/UIResourceDefines.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using sf::Resources;

// Swaps the engine's global content folders for a temporary one and restores them afterwards. The
// cache is cleared both times, since an entry cached under the same path would otherwise hide the
// folder now in use.
class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirs = Resources::ContentDirs();
        Resources::SetContentDirs({content.path()});
        Resources::ClearCache();
        // HeadSprite10 is there to tell number order from text order, and CN exists twice, once in
        // a subfolder, to give the country list a duplicate.
        for (const char* path : {"HeadSprite/UnKnown/Unknown", "HeadSprite/HeadSprites/HeadSprite1",
                                 "HeadSprite/HeadSprites/HeadSprite10", "HeadSprite/HeadSprites/HeadSprite2",
                                 "HeadSprite/HeadSprites/HeadSprite7", "LeaderBoard/Rank/Rank1",
                                 "LeaderBoard/Rank/Rank2", "LeaderBoard/Rank/Rank3", "CountryCodeIcon/US",
                                 "CountryCodeIcon/CN", "CountryCodeIcon/Old/CN"})
            Picture(path);
        Text("UIInterface/ShopPlane.json", R"({"name": "ShopPlane"})");
    }
    void TearDown() override {
        Resources::SetContentDirs(previousDirs);
        Resources::ClearCache();
    }

    // Writes a picture of one RGBA pixel. The path comes without its extension and is the same
    // text that the loaded sprite later reports as its path. A failed ASSERT leaves only this
    // helper, not the calling test.
    void Picture(const std::string& path) {
        const fs::path file = fs::path(content.path()) / (path + ".png");
        fs::create_directories(file.parent_path());
        const unsigned char pixel[4] = {200, 100, 50, 255};
        ASSERT_TRUE(stbi_write_png(file.c_str(), 1, 1, 4, pixel, 4));
    }
    void Text(const std::string& relative, const std::string& text) {
        const fs::path file = fs::path(content.path()) / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(file) << text;
    }

    sftest::TempDir content;
    std::vector<std::string> previousDirs;
    ResourceManager catalogue;
};

// Numbers from 1 up become part of the path, and 0 or less gives the unknown avatar. A number
// without a picture, such as 99, gives null and not that avatar.
TEST_F(ResourceManagerTest, HeadSpriteBelowOneIsTheUnknownAvatar) {
    const std::pair<int, const char*> cases[] = {
        {0, "HeadSprite/UnKnown/Unknown"},
        {-1, "HeadSprite/UnKnown/Unknown"},
        {7, "HeadSprite/HeadSprites/HeadSprite7"},
        {10, "HeadSprite/HeadSprites/HeadSprite10"},
    };
    for (const auto& [index, path] : cases) {
        auto sprite = catalogue.GetHeadSprite(index);
        ASSERT_TRUE(sprite) << index;
        EXPECT_EQ(sprite->Path(), path) << index;
    }
    EXPECT_FALSE(catalogue.GetHeadSprite(99));
}

// Digits are compared by value, so 10 follows 7; a plain text comparison would put HeadSprite10
// second.
TEST_F(ResourceManagerTest, HeadSpritesComeInNaturalNameOrder) {
    std::vector<std::string> names;
    for (const auto& sprite : catalogue.GetHeadSprites()) names.push_back(sprite->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"HeadSprite1", "HeadSprite2", "HeadSprite7", "HeadSprite10"}));
}

// Ranks are forced into 1 to 3, so 5 gets the third medal, while 0 and -4 get the first.
TEST_F(ResourceManagerTest, RankMedalIsClampedToTheFirstThree) {
    const std::pair<int, const char*> cases[] = {
        {5, "LeaderBoard/Rank/Rank3"}, {0, "LeaderBoard/Rank/Rank1"}, {-4, "LeaderBoard/Rank/Rank1"},
        {2, "LeaderBoard/Rank/Rank2"},
    };
    for (const auto& [rank, path] : cases) {
        auto medal = catalogue.GetLeaderBoardRankIMg(rank);
        ASSERT_TRUE(medal) << rank;
        EXPECT_EQ(medal->Path(), path) << rank;
    }
}

TEST_F(ResourceManagerTest, WindowTemplatesByKind) {
    EXPECT_EQ(UIResourceDefines::GetUITemplatePath(UIType::ShopPlane), "UIInterface/ShopPlane");
    // The path depends on the kind alone: the test tree has no SelfProfile file, and the path is
    // still given.
    EXPECT_EQ(UIResourceDefines::GetUITemplatePath(UIType::SelfProfile), "UIInterface/SelfProfile");
    auto shop = catalogue.GetWindowTemplate(UIType::ShopPlane);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Path(), "UIInterface/ShopPlane");

    sf::log::Capture log;
    EXPECT_EQ(UIResourceDefines::GetUITemplatePath(UIType::UnKnown), "");
    EXPECT_FALSE(catalogue.GetWindowTemplate(UIType::UnKnown));
}

TEST_F(ResourceManagerTest, CountryCodesHaveNoDuplicatesAndAreReadOnce) {
    EXPECT_EQ(catalogue.GetCountryCodeList(), (std::vector<std::string>{"CN", "US"}));
    // The new flag arrives after the list was first read. Clearing the engine's cache does not
    // reset the catalogue's own list, so it stays at two codes, while the single flag is looked up
    // by path and is found.
    Picture("CountryCodeIcon/BR");
    Resources::ClearCache();
    EXPECT_EQ(catalogue.GetCountryCodeList().size(), 2u);
    ASSERT_TRUE(catalogue.GetPlayerCountryImg("BR"));
}

TEST_F(ResourceManagerTest, CountryCodeFromOutsideCannotLeaveTheFlagFolder) {
    sf::log::Capture log;
    // Joined to the flag folder, this code would lead to a picture that exists, and so would
    // "Old/CN". The null results therefore come from refusing the code and not from a missing
    // file.
    EXPECT_FALSE(catalogue.GetPlayerCountryImg("../HeadSprite/UnKnown/Unknown"));
    EXPECT_FALSE(catalogue.GetPlayerCountryImg("Old/CN"));
    EXPECT_FALSE(catalogue.GetPlayerCountryImg(""));
    EXPECT_TRUE(catalogue.GetPlayerCountryImg("US"));
}

TEST_F(ResourceManagerTest, DescriptionTableKeepsTheFirstRecordOfAName) {
    Text("WeaponDescription/WeaponDescription.json", R"({"weapons": [
        {"weaponName": "TestTable_AK", "english_Des": "first", "chinese_Des": "cn", "chinese_Des_Tra": "tw",
         "japanese_Des": "jp", "portuguese_Des": "pt"},
        {"weaponName": "TestTable_AK", "english_Des": "second"},
        {"weaponName": "TestTable_M4", "english_Des": 42}
    ]})");
    sf::log::Capture log;
    catalogue.LoadWeaponMessageThings();

    // The records go into the GameConst singleton and stay there. A name already added by another
    // test would keep that test's record, so the names here have to be unique.
    const auto& deci = GameConst::GetInstance().WeaponMessageDeci();
    ASSERT_TRUE(deci.count("TestTable_AK"));
    const WeaponMessage& ak = deci.at("TestTable_AK");
    EXPECT_EQ(ak.english_Des, "first");
    EXPECT_EQ(ak.chinese_Des, "cn");
    EXPECT_EQ(ak.chinese_Des_Tra, "tw");
    EXPECT_EQ(ak.japanese_Des, "jp");
    EXPECT_EQ(ak.portuguese_Des, "pt");
    ASSERT_TRUE(deci.count("TestTable_M4"));
    EXPECT_EQ(deci.at("TestTable_M4").english_Des, "");  // not a text: reads as empty
    EXPECT_EQ(deci.at("TestTable_M4").japanese_Des, "");
    EXPECT_EQ(log.Count("TestTable_AK"), 2u);  // every record's name is logged
}

TEST_F(ResourceManagerTest, TablesWithoutWeaponsAddNothing) {
    // Other tests may already have filled the shared table, so the sizes before and after are
    // compared instead of expecting zero.
    const size_t before = GameConst::GetInstance().WeaponMessageDeci().size();
    sf::log::Capture log;
    // The tables have, in turn, a wrong key, an object where the array belongs, an array at the
    // top level, and text that cannot be parsed. Each must be passed over without an exception.
    for (const char* table : {R"({"guns": [{"weaponName": "TestTable_X"}]})", R"({"weapons": {"weaponName": "Y"}})",
                              "[1, 2]", "not json"})
        ResourceManager::AddWeaponMessages(table);
    EXPECT_EQ(GameConst::GetInstance().WeaponMessageDeci().size(), before);
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(ResourceManagerTest, ListsAndCachedEffectsAreLoadedOnce) {
    Text("Game/Sky/Dusk.json", R"({"name": "Dusk"})");
    Text("Game/Particle/BulletHitGround.json", R"({"name": "BulletHitGround"})");
    const auto first = catalogue.HitGroundParticle();
    ASSERT_TRUE(first);
    EXPECT_EQ(catalogue.SkyBoxList().size(), 1u);

    // With a second sky file on disk and the engine's cache emptied, another read would find two.
    // The count of one shows that the catalogue keeps its list, and the equal pointer shows that
    // it keeps the particle too.
    Text("Game/Sky/Noon.json", R"({"name": "Noon"})");
    Resources::ClearCache();
    EXPECT_EQ(catalogue.SkyBoxList().size(), 1u);
    EXPECT_EQ(catalogue.HitGroundParticle(), first);
}

}  // namespace
