// The promotion lists: packaged, stored and received lists across runs, icons from the package,
// the cache or a download, and what a bad list or a bad picture leaves behind.
#include "game/ads/PromotionGameManager.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "PromotionFixture.h"
#include "game/ads/CacheFiles.h"
#include "game/foundation/GameConfig.h"
#include "platform/engine/Log.h"

namespace {
using sftest::PngBytes;

// One list text: entries of (name, texture, package[, weight]).
struct Entry {
    // Written to the list text only for a highly list; a common list leaves it out.
    std::string name, texture, package;
    int weight = 1;
};
// Builds the text the manager parses. Only a highly list gets the two extra fields at the top and
// a weight in each entry; entries keep the order given.
std::string ListText(const std::vector<Entry>& entries, bool highly, int showInterval = 3) {
    nlohmann::json list = nlohmann::json::object();
    if (highly) list = {{"ShowInterval", showInterval}, {"IsStartRecommented", 1}};
    list["AdContent"] = nlohmann::json::array();
    for (const Entry& e : entries) {
        nlohmann::json entry = {{"GameName", e.name}, {"GameTextureName", e.texture}, {"GamePackageId", e.package}};
        if (highly) entry["DisplayWeight"] = e.weight;
        list["AdContent"].push_back(entry);
    }
    return list.dump();
}

// Keeps the list order, so comparing the result checks the order of the entries as well as their
// presence.
std::vector<std::string> Packages(const std::vector<PromotionGameInfo>& list) {
    std::vector<std::string> out;
    for (const auto& info : list) out.push_back(info.gamePackageId);
    return out;
}

// The backend's content store as the manager sees it: icons by name, every request counted.
struct FakeContent {
    std::map<std::string, PromotionGameManager::IconBytes> icons;
    std::vector<std::string> asked;
    // The returned function holds a pointer to this object, which therefore has to outlive every
    // manager that uses it.
    PromotionGameManager::IconSource Source() {
        return [this](const std::string& name, std::function<void(PromotionGameManager::IconBytes)> done) {
            // Noted before the lookup, so requests for unknown names count too.
            asked.push_back(name);
            auto it = icons.find(name);
            // The answer is given inside the request, so all downloads are over when ApplyJsonData
            // returns and no frames are needed. An unknown name answers with nullopt.
            done(it == icons.end() ? std::nullopt : it->second);
        };
    }
};

class PromotionGameManagerTest : public sftest::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        // Written after the base SetUp, which points the content folder at this test's own
        // directory. The highly list differs from the defaults with weight 2 and interval 4, so a
        // test can tell read values from assumed ones.
        Packaged("CommmonPromotionLocalJson.txt",
                 ListText({{"Harbor Run", "HarborRun.png", "com.sevenfront.harborrun"},
                           {"Sky Courier", "SkyCourier.png", "com.sevenfront.skycourier"}},
                          false));
        Packaged("HighlyPromotionLocalJson.txt",
                 ListText({{"Harbor Run", "HarborRun.png", "com.sevenfront.harborrun", 2}}, true, 4));
        PackagedPicture("CommonPromotionIcon/HarborRun.png");
        PackagedPicture("CommonPromotionIcon/SkyCourier.png");
        PackagedPicture("HighlyPromotionIcon/HarborRun.png");
    }
    void TearDown() override {
        // Destroyed first, while the test's folders are still set and the fake content behind its
        // icon source still exists.
        PromotionGameManager::Destroy();
        PromotionTest::TearDown();
    }
    // A new run on the same data folder.
    PromotionGameManager& NewRun() {
        // Nothing in memory survives this, so what a new run knows of an earlier one comes from
        // the files in the data folder.
        PromotionGameManager::Destroy();
        PromotionGameManager& manager = PromotionGameManager::Create();
        manager.SetIconSource(content.Source());
        return manager;
    }
    FakeContent content;
};

TEST_F(PromotionGameManagerTest, AFirstRunShowsThePackagedListAndTheReceivedOneTakesOverNextRun) {
    const std::string received = ListText({{"Mole Miner", "MoleMiner.png", "com.sevenfront.moleminer"},
                                           {"Harbor Run", "HarborRun.png", "com.sevenfront.harborrun"}},
                                          false);
    content.icons["MoleMiner.png"] = PngBytes(8, 8);

    NewRun().LoadAtStartUp(false);  // as the game starts, before the title data
    EXPECT_EQ(PromotionGameManager::instance->CommonPromotionGameInfoList().size(), 2u);
    // The list on show does not change within the run; the received text is kept for the next one.
    PromotionGameManager::instance->ApplyJsonData(false, received);
    EXPECT_EQ(Packages(PromotionGameManager::instance->CommonPromotionGameInfoList()),
              (std::vector<std::string>{"com.sevenfront.harborrun", "com.sevenfront.skycourier"}));
    EXPECT_TRUE(content.asked.empty()) << "packaged icons need no download";

    // MoleMiner comes first in the text but has no packaged icon, so it is added only when its
    // download answers. HarborRun is usable at once and ends up ahead of it.
    NewRun().ApplyJsonData(false, received);
    const auto& list = PromotionGameManager::instance->CommonPromotionGameInfoList();
    EXPECT_EQ(Packages(list), (std::vector<std::string>{"com.sevenfront.harborrun", "com.sevenfront.moleminer"}))
        << "the packaged icon is usable at once, the downloaded one joins after it";
    EXPECT_EQ(content.asked, std::vector<std::string>{"MoleMiner.png"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].iconTexturefrom, PromotionGameManager::kFromPackaged);
    EXPECT_EQ(list[1].iconTexturefrom, PromotionGameManager::kFromDownload);
    // MoleMiner sits at index 1 here yet has weight 0, its position in the received text and not
    // its order of arrival.
    EXPECT_EQ(list[1].showWeight, 0) << "a common entry's weight is its list position";

    content.asked.clear();
    // Both icons are now local, so neither has to wait and the list follows the order of the text.
    NewRun().LocalLoadJsonData();  // a third run offline: the stored list and the cached icon
    EXPECT_EQ(Packages(PromotionGameManager::instance->CommonPromotionGameInfoList()),
              (std::vector<std::string>{"com.sevenfront.moleminer", "com.sevenfront.harborrun"}));
    EXPECT_TRUE(content.asked.empty());
    EXPECT_EQ(PromotionGameManager::instance->CommonPromotionGameInfoList()[0].iconTexturefrom,
              PromotionGameManager::kFromCache);
}

TEST_F(PromotionGameManagerTest, TheHighlyListCarriesItsWeightsAndInterval) {
    NewRun().LoadAndCheckLocalJsonTxt(true);
    const auto& list = PromotionGameManager::instance->HighlyPromotionGameInfoList();
    ASSERT_EQ(list.size(), 1u);
    // Taken from DisplayWeight in the list text; a position would have given 0 for this single
    // entry.
    EXPECT_EQ(list[0].showWeight, 2);
    EXPECT_EQ(PromotionGameManager::instance->ShowInterval(), 4);
}

TEST_F(PromotionGameManagerTest, DuplicatePackagesAreAddedOnceAndTheGameItselfIsNeverListed) {
    // The second entry repeats the first one's package under another name and icon, which shows
    // that the package id alone decides what counts as a duplicate.
    Packaged("CommmonPromotionLocalJson.txt",
             ListText({{"Harbor Run", "HarborRun.png", "com.sevenfront.harborrun"},
                       {"Harbor Run again", "SkyCourier.png", "com.sevenfront.harborrun"},
                       {"This game", "SkyCourier.png", GameConfig::applicationIdentifier}},
                      false));
    PromotionGameManager& manager = NewRun();
    manager.LocalLoadJsonData();
    // Three entries less the duplicate leave two: the full list still holds the game's own entry,
    // and it is the lookups below that leave it out.
    EXPECT_EQ(manager.CommonPromotionGameInfoList().size(), 2u);
    EXPECT_EQ(Packages(manager.GetMoreGameIconListWithOutSelf()), std::vector<std::string>{"com.sevenfront.harborrun"});
    // Three draws go past both entries of the list, so a cycle that did not skip the game's own
    // entry would return it here.
    for (int i = 0; i < 3; ++i) {
        const auto item = manager.GetIconAdsMessageItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->gamePackageId, "com.sevenfront.harborrun") << "the cycling icon skips the game itself";
    }
}

TEST_F(PromotionGameManagerTest, BadListsAreDroppedAndThePreviousListStays) {
    PromotionGameManager& manager = NewRun();
    manager.LocalLoadJsonData();
    const std::string storedPath = data() + "/Cache/JsonData/CommmonPromotionLocalJson.txt";
    // Taken after the load, to be compared byte for byte once each bad text has been applied.
    const auto storedBefore = cache_files::ReadBytes(storedPath);
    // The texts fail at different depths: no JSON at all, a wrong type at the root, in AdContent,
    // in a field or in an entry. The run of blanks is well-formed JSON that is very long and lists
    // nothing, and 200,000 open brackets could exhaust the stack of a parser that recurses for
    // each level.
    const std::string bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"AdContent":{}})",
        R"({"AdContent":[{"GameName":5,"GameTextureName":"a.png","GamePackageId":"p"}]})",
        R"({"AdContent":["{not an object"]})",
        "{\"AdContent\":[" + std::string(70000, ' ') + "]}",
        std::string(200000, '['),
    };
    for (const std::string& text : bad) {
        // A new capture for each text, so that a refusal logged for an earlier one cannot satisfy
        // the check.
        sf::log::Capture log;
        manager.ApplyJsonData(false, text);
        EXPECT_TRUE(log.Contains(PromotionGameManager::kRefusedListLog)) << text.substr(0, 60);
        EXPECT_EQ(manager.CommonPromotionGameInfoList().size(), 2u) << text.substr(0, 60);
        EXPECT_EQ(cache_files::ReadBytes(storedPath), storedBefore) << text.substr(0, 60);
    }
}

TEST_F(PromotionGameManagerTest, BadPicturesLeaveTheirEntryOffAndTheNextIsTried) {
    auto truncated = PngBytes(16, 16);
    // The first half still has an intact header, so looking at the header alone would let this
    // picture through.
    truncated.resize(truncated.size() / 2);
    auto huge = PngBytes(4, 4);
    // In a PNG the width starts at byte 16, after the 8-byte signature and the length and type of
    // the first chunk, highest byte first. 0x7f there turns a width of 4 into 0x7f000004, which is
    // 2,130,706,436.
    huge[16] = 0x7f;  // the header claims a picture two billion pixels wide
    content.icons["Truncated.png"] = truncated;
    content.icons["Text.png"] = std::vector<std::uint8_t>{'<', 'h', 't', 'm', 'l', '>'};
    content.icons["Huge.png"] = huge;
    content.icons["Good.png"] = PngBytes(8, 8);
    NewRun().LocalLoadJsonData();  // store the packaged list first, so the received one is kept
    const std::string received = ListText({{"T", "Truncated.png", "t"}, {"X", "Text.png", "x"}, {"H", "Huge.png", "h"},
                                           {"M", "Missing.png", "m"}, {"G", "Good.png", "g"}},
                                          false);
    sf::log::Capture log;
    PromotionGameManager::instance->ApplyJsonData(false, received);
    EXPECT_EQ(Packages(PromotionGameManager::instance->CommonPromotionGameInfoList()), std::vector<std::string>{"g"});
    // Each of the five is asked for, so a refused picture does not stop the ones after it.
    EXPECT_EQ(content.asked.size(), 5u);
    // Truncated, Text, Huge and Missing: an icon the source does not have is logged like one that
    // cannot be read.
    EXPECT_EQ(log.Count(PromotionGameManager::kRefusedIconLog), 4u);
    // Refused bytes must not reach the cache, where a later run would look for them.
    EXPECT_EQ(sftest::FilesBelow(data() + "/Cache/Texture"), std::vector<std::string>{"Common/Good.png"});
}

TEST_F(PromotionGameManagerTest, IconNamesThatWouldLeaveTheCacheFolderAreRefused) {
    // Covers parent steps, an absolute path, both kinds of separator, an embedded zero byte and an
    // empty name. The zero byte needs the explicit length of 8; without it the string would end
    // after "nul".
    const std::string hostile[] = {"../x.png", "../../Escaped.png", data() + "/Absolute.png", "a/b.png", "a\\b.png",
                                   std::string("nul\0.png", 8), "..", ""};
    NewRun().LocalLoadJsonData();
    std::vector<Entry> entries;
    for (const std::string& name : hostile) {
        // The source holds a good picture for every name, so a name that got through would be
        // downloaded and listed, and the checks below would see it.
        content.icons[name] = PngBytes(4, 4);
        // Distinct packages p0 to p7, so that no entry drops out as a duplicate before its name is
        // judged.
        entries.push_back({"Hostile", name, "p" + std::to_string(entries.size())});
    }
    const std::string received = ListText(entries, false);

    sf::log::Capture log;
    PromotionGameManager::instance->ApplyJsonData(false, received);
    EXPECT_EQ(log.Count(PromotionGameManager::kRefusedNameLog), std::size(hostile));
    EXPECT_TRUE(content.asked.empty()) << "no hostile name is even asked for: " << (content.asked.empty() ? "" : content.asked[0]);
    EXPECT_TRUE(PromotionGameManager::instance->CommonPromotionGameInfoList().empty());
    // Walks the folder above the data folder, so a file that climbed out of the cache is still
    // found. rfind with position 0 tests whether the path starts with the prefix.
    for (const std::string& file : sftest::FilesBelow(root.path()))
        EXPECT_TRUE(file.rfind("content/", 0) == 0 || file.rfind("data/Cache/JsonData/", 0) == 0) << file;
}
// Building the lists at start-up reads the packaged icons' headers only: an icon's pixels are
// decoded when a window shows it, and every build of the lists hands out the same picture.
TEST_F(PromotionGameManagerTest, PackagedIconsAreKnownByTheirSidesAndDecodedOnlyWhenUsed) {
    // Six pixels a side instead of the usual four, so the width checked below must come from this
    // file.
    PackagedPicture("CommonPromotionIcon/SkyCourier.png", 6);
    PromotionGameManager& manager = NewRun();
    manager.LoadAtStartUp(true);
    manager.LoadAtStartUp(false);
    std::vector<PromotionGameInfo> icons = manager.CommonPromotionGameInfoList();
    // at() throws if the highly list is empty, which fails the test instead of reading past the
    // end. Two common icons and this one make three.
    icons.push_back(manager.HighlyPromotionGameInfoList().at(0));
    ASSERT_EQ(icons.size(), 3u);
    for (const PromotionGameInfo& info : icons) {
        ASSERT_TRUE(info.gameIconTexture) << info.textureName;
        EXPECT_EQ(info.iconTexturefrom, PromotionGameManager::kFromPackaged);
        EXPECT_FALSE(info.gameIconTexture->HoldsPixels()) << info.textureName;
    }
    // The width is known although the loop above found no pixels held.
    EXPECT_EQ(icons[1].gameIconTexture->Width(), 6);

    manager.LocalLoadJsonData();  // the lists built again, as a window that opens may do
    EXPECT_EQ(manager.CommonPromotionGameInfoList()[1].gameIconTexture, icons[1].gameIconTexture);
    // Asking for the pixels is what decodes them: 6 * 6 pixels of 4 bytes give 144 bytes, each 200
    // as PngBytes wrote them.
    EXPECT_EQ(icons[1].gameIconTexture->Pixels(), std::vector<std::uint8_t>(6 * 6 * 4, 200));
    EXPECT_FALSE(icons[0].gameIconTexture->HoldsPixels()) << "using one icon decodes no other";
}

}  // namespace
