// The promotion client's pictures against a real server: icons and promotion pictures loaded in
// turn and kept in the cache, the cache used while the version holds and the network again when
// it changes, a download that is not a picture dropped without holding up the rest, a name that
// would leave the cache folder never requested; the packaged list, the load callbacks and the
// offer wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "PromotionFixture.h"
#include "ServerProcess.h"
#include "game/GameComponentsOnce.h"
#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/UIPromotionOfferWallItem.h"
#include "game/foundation/GameConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {
using nlohmann::json;
constexpr const char* kCredentials = "game:client-Pass-5521";

// Drives the client frame by frame against a server running as a process of its own. Tests change
// what the server offers through files in the served folder and through its admin command, then
// call Run and look at the client, the cache folder and the server's log.
class PromotionPicturesTest : public sftest::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        sftest::RegisterGameComponentsOnce();
        // The store stays open across the runs of one test, while Run resets the engine. What one
        // run saves there is still present for the next, as it would be after restarting the game.
        sf::Prefs::Open(data());
        // Our packaged games: one with a picture, the running game itself, one whose picture is missing.
        PackagedPicture("CommonPromotionIcon/HarborRun.png");
        // The first two entries share the one picture written above. The third names a picture
        // that was not written, so the client's list starts with two entries.
        Packaged(std::string(PromotionManager::kLocalAdsList) + ".json",
                 json{{"items",
                       {{{"adsName", "Harbor Run"}, {"adsId", "com.sevenfront.harborrun"}, {"adsIcon", "CommonPromotionIcon/HarborRun"}},
                        {{"adsName", "Ourselves"}, {"adsId", GameConfig::applicationIdentifier}, {"adsIcon", "CommonPromotionIcon/HarborRun"}},
                        {{"adsName", "No Picture"}, {"adsId", "com.sevenfront.none"}, {"adsIcon", "CommonPromotionIcon/Missing"}}}}}
                     .dump());
        setenv(PromotionManager::kCredentialsVariable, kCredentials, 1);  // the server reads the same name
        // The info level matters: Requests counts the request lines in this log file.
        server = std::make_unique<sftest::ServerProcess>(root.file("store.db"), std::vector<std::string>{"--content", served(), "--log-level", "info"},
                                                         root.file("server.log"));
    }
    void TearDown() override {
        server.reset();
        unsetenv(PromotionManager::kServerVariable);
        unsetenv(PromotionManager::kCredentialsVariable);
        // The observer lists are static, and the callbacks hold references to a test's local
        // vectors, which are gone by now. Left in place, they could be called by a later test.
        PromotionManager::adsIconLoadObservers.clear();
        PromotionManager::promotionIconLoadObservers.clear();
        sf::Prefs::Close();
        PromotionTest::TearDown();
    }

    std::string served() const { return root.file("served"); }
    std::string Address(const std::string& key) const { return server->url() + "/v1/content/" + key; }
    // Serving the same key again overwrites the file, so a test can put a new picture behind an
    // unchanged address. The stream is a temporary and closes at the end of its statement, so the
    // bytes are on disk on return.
    void Serve(const std::string& key, const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories(served());
        std::ofstream(served() + "/" + key, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The operator sets the list the promotion server hands out.
    void SetList(int version, const json& items) const {
        // The stream closes with this statement, before the admin command below opens the file.
        std::ofstream(root.file("list.json")) << json{{"version", version}, {"itemlist", items}}.dump();
        const std::string admin = sftest::BuiltExecutable("sevenfront-server") + " --db " + root.file("store.db") +
                                  " admin promotion-set " + root.file("list.json") + " >/dev/null";
        // A failed assertion leaves SetList alone, not the calling test, which goes on with the
        // old list.
        ASSERT_EQ(std::system(admin.c_str()), 0);
    }
    // The name does double duty: it is the title shown and also the file name in the cache. An
    // empty picture address means that the entry has an icon but no promotion picture.
    static json Item(const std::string& name, const std::string& icon, const std::string& picture = "") {
        return {{"platform", "android"}, {"name", name}, {"promotiontext", ""}, {"url", "market://details?id=com.sevenfront.x"},
                {"iconurl", icon}, {"icontext", ""}, {"lang", "en"}, {"promotionimageurl", picture}};
    }
    // One run of the game's client on a fresh engine, until its answer is in and every picture
    // is settled; `before` places views once the client exists, before its first frame.
    PromotionManager* Run(const std::function<void(PromotionManager*)>& before = nullptr) {
        // The earlier run's client and views belong to the engine being reset, so their pointers
        // must not be used after this. Tests finish with one run's result before they start the
        // next.
        sf::Engine::Reset();
        // Without this, the answer line of an earlier run would make the new one look settled
        // before it had heard from the server.
        log.Clear();
        setenv(PromotionManager::kServerVariable, server->url().c_str(), 1);
        auto* client = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
        if (before) before(client);
        // Empty queues alone could also mean that nothing has been asked yet. The logged answer is
        // what tells a finished run from one that has not begun.
        auto settled = [&] {
            return log.Contains("PromotionManager: answer after") && client->needLoadIconList.empty() &&
                   client->needLoadPromotionList.empty();
        };
        // At most 1000 frames, which is 20 seconds of engine time. The 2 ms sleep gives the server
        // process real time to answer, since engine time here runs much faster than the clock.
        for (int i = 0; i < 1000 && !settled(); ++i) {
            sf::Engine::Get().Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(settled());
        return client;
    }
    // Read afresh on every call, because the server keeps appending to the file while the test
    // runs.
    std::string ServerLog() const {
        std::ifstream in(root.file("server.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
    // How many times the server was asked for this content. The server logs a request once it
    // has answered it, so one more request of our own is waited for in the log first.
    std::size_t Requests(const std::string& key) {
        // The health request acts as a marker behind the picture requests. If the last call left
        // the count at 1, this one waits until the log shows 2, for 500 tries of 2 ms at least.
        // When they run out, it counts what is there without failing.
        sftest::ApiClient(server->port()).Get("/v1/health");
        const std::string health = "\"/v1/health\"";
        for (int i = 0; i < 500 && Count(ServerLog(), health) <= healthChecks_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        healthChecks_ = Count(ServerLog(), health);
        // The quotes are part of the search, so a key does not match a longer path that merely
        // begins with it.
        return Count(ServerLog(), "\"/v1/content/" + key + "\"");
    }
    static std::vector<std::string> Names(const std::vector<AdsMessageItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.name);
        return out;
    }

    std::unique_ptr<sftest::ServerProcess> server;
    sf::log::Capture log;

private:
    // Health lines in the server's log when Requests last looked; a higher number means that the
    // newest marker has arrived.
    std::size_t healthChecks_ = 0;
};

// Builds the smallest wall entry that can be filled: an icon and a name under the component. The
// index counts from 0 through the games other than the running one, so with Harbor Run first,
// index 1 stays blank until Mole Miner's icon has loaded.
sf::GameObject* OfferWallItem(int index) {
    return sf::InstantiateNode(
        {{"name", "OfferWallItem"},
         {"components", {{{"type", "RectTransform"}}, {{"type", "UIPromotionOfferWallItem"}, {"index", index}}}},
         {"children",
          {{{"name", "Image_Icon"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
           {{"name", "Text_Name"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}});
}

std::string WallName(sf::GameObject* wall) {
    return wall->transform().Find("Text_Name")->gameObject()->GetComponent<sf::Text>()->GetText();
}

// A missing texture gives 0, so a comparison fails with a readable number instead of reading
// through null.
int Width(const std::shared_ptr<sf::Texture>& texture) { return texture ? texture->Width() : 0; }

TEST_F(PromotionPicturesTest, PicturesLoadInTurnAreCachedAndComeFromTheCacheWhileTheVersionHolds) {
    // The pictures differ in width (8, 16, 2 and 6), so the width alone tells which one ended up
    // in a texture.
    Serve("harbor.png", sftest::PngBytes(8, 8));
    Serve("banner.png", sftest::PngBytes(16, 9));
    Serve("evil.png", sftest::PngBytes(2, 2));
    Serve("broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    Serve("sky.jpg", sftest::JpegBytes(6, 6));
    // The second entry's address is good and really served, so its name is the sole reason to
    // refuse it. The third has a good name but bytes that do not decode, and the entry behind it
    // shows that the queue moves on.
    SetList(7, json::array({Item("Mole Miner", Address("harbor.png"), Address("banner.png")),
                            Item("../../evil", Address("evil.png"), Address("evil.png")),
                            Item("Broken", Address("broken.png")), Item("Sky Courier", Address("sky.jpg"))}));

    std::vector<std::string> told, toldHidden, toldPromotion;
    sf::GameObject* wall = nullptr;
    PromotionManager* first = Run([&](PromotionManager* client) {
        // No frame has run yet, so the packaged list must already be there once the component is
        // added.
        EXPECT_EQ(Names(client->moreGameIconList), (std::vector<std::string>{"Harbor Run", "Ourselves"}))
            << "the packaged games with a picture, before any answer";
        EXPECT_EQ(client->moreGameIconList[0].url, "market://details?id=com.sevenfront.harborrun");
        sf::GameObject* view = sf::CreateObject("View");
        sf::GameObject* hidden = sf::CreateObject("Hidden");
        hidden->SetActive(false);
        PromotionManager::RegisterAdsIconLoadSuccessfulEvent(view, [&](const AdsMessageItem& i) { told.push_back(i.name); });
        // A second registration for the same view must be ignored; otherwise "twice" would turn up
        // in the list checked below.
        PromotionManager::RegisterAdsIconLoadSuccessfulEvent(view, [&](const AdsMessageItem&) { told.push_back("twice"); });
        PromotionManager::RegisterAdsIconLoadSuccessfulEvent(hidden, [&](const AdsMessageItem& i) { toldHidden.push_back(i.name); });
        PromotionManager::RegisterPromotionIconLoadSuccessfulEvent(view, [&](const AdsMessageItem& i) { toldPromotion.push_back(i.name); });
        wall = OfferWallItem(1);
        EXPECT_EQ(WallName(wall), "") << "only one other game so far";
    });
    EXPECT_TRUE(first->isVersionChanged);
    // Packaged games come first, then the loaded ones in the server's order. The refused and the
    // broken entry leave no gap.
    EXPECT_EQ(Names(first->moreGameIconList), (std::vector<std::string>{"Harbor Run", "Ourselves", "Mole Miner", "Sky Courier"}));
    EXPECT_EQ(Names(first->GetMoreGameIconListWithOutSelf()), (std::vector<std::string>{"Harbor Run", "Mole Miner", "Sky Courier"}));
    EXPECT_EQ(Width(first->moreGameIconList[2].iconTexture), 8);
    EXPECT_EQ(Width(first->moreGameIconList[3].iconTexture), 6) << "a JPEG icon";
    ASSERT_EQ(Names(first->inGameTextureList), std::vector<std::string>{"Mole Miner"});
    EXPECT_EQ(Width(first->inGameTextureList[0].promotionTexture), 16);
    EXPECT_EQ(told, (std::vector<std::string>{"Mole Miner", "Sky Courier"})) << "one callback per view, each loaded icon";
    EXPECT_TRUE(toldHidden.empty()) << "a view that is not active is not told";
    EXPECT_EQ(toldPromotion, std::vector<std::string>{"Mole Miner"});
    EXPECT_EQ(WallName(wall), "Mole Miner") << "the offer wall follows the loaded icons";
    EXPECT_TRUE(log.Contains(std::string(PromotionManager::kRefusedPictureLog) + "../../evil"));
    EXPECT_TRUE(log.Contains(std::string(PromotionManager::kPictureFailedLog) + "Broken"));
    EXPECT_EQ(Requests("evil.png"), 0u) << "a name that would leave the cache folder is never fetched";
    auto cached = sftest::FilesBelow(data() + "/Cache");
    // Sorting makes the comparison independent of the order in which the folder is walked.
    // Capitals sort before small letters, so Promotion comes ahead of jpg.
    std::sort(cached.begin(), cached.end());
    EXPECT_EQ(cached, (std::vector<std::string>{"Promotion/png/Mole Miner.png", "jpg/Sky Courier.jpg", "png/Mole Miner.png"}))
        << "exactly the downloaded pictures, icon and promotion picture apart";
    EXPECT_EQ(cache_files::ReadBytes(data() + "/Cache/png/Mole Miner.png"), sftest::PngBytes(8, 8)) << "the bytes as downloaded";
    // Looks through the whole temporary folder, not just the cache. Joined to Cache/png, the name
    // ../../evil would land two levels up, beside the Cache folder, where the listing above would
    // miss it.
    for (const auto& file : sftest::FilesBelow(root.path())) {
        if (file.find("evil") != std::string::npos) {
            EXPECT_EQ(file, "served/evil.png") << "written outside the cache";
        }
    }

    // The next run asks with version 7, hears "no change" and takes every picture from the cache.
    PromotionManager* second = Run();
    EXPECT_FALSE(second->isVersionChanged);
    EXPECT_EQ(Names(second->moreGameIconList), (std::vector<std::string>{"Harbor Run", "Ourselves", "Mole Miner", "Sky Courier"}));
    EXPECT_EQ(Width(second->moreGameIconList[2].iconTexture), 8) << "the icon, not the promotion picture of the same name";
    ASSERT_EQ(second->inGameTextureList.size(), 1u);
    EXPECT_EQ(Width(second->inGameTextureList[0].promotionTexture), 16);
    // These counts run from the server's start, so 1 is the first run's download and the second
    // run added none.
    EXPECT_EQ(Requests("harbor.png"), 1u);
    EXPECT_EQ(Requests("banner.png"), 1u);
    EXPECT_EQ(Requests("sky.jpg"), 1u);
    EXPECT_EQ(Requests("broken.png"), 2u) << "nothing was cached for it, so it is tried again";

    // A new version may reuse a name for a new picture: the network is asked again.
    Serve("harbor.png", sftest::PngBytes(12, 12));
    // The address and the name stay the same and the version alone tells the client that its
    // cached picture, 8 wide, is out of date.
    SetList(8, json::array({Item("Mole Miner", Address("harbor.png"))}));
    PromotionManager* third = Run();
    EXPECT_TRUE(third->isVersionChanged);
    EXPECT_EQ(Requests("harbor.png"), 2u);
    // Two packaged games and Mole Miner. Sky Courier is no longer listed, so it is gone even
    // though it was loaded in earlier runs.
    ASSERT_EQ(third->moreGameIconList.size(), 3u);
    EXPECT_EQ(Width(third->moreGameIconList[2].iconTexture), 12);
    EXPECT_EQ(cache_files::ReadBytes(data() + "/Cache/png/Mole Miner.png"), sftest::PngBytes(12, 12));
}

// Needs no server, because the cache path is worked out from the address and the name without a
// request.
class PromotionPictureNamesTest : public sftest::PromotionTest {};

TEST_F(PromotionPictureNamesTest, NamesAndAddressesThatWouldLeaveTheCacheFolderHaveNoCacheFile) {
    auto* client = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
    // The folder and the file ending come from the address, so both strings have to be checked.
    // The two with a zero byte are built with an explicit length (3 and 14), since a plain literal
    // would be cut at that byte and test something harmless.
    const std::pair<std::string, std::string> hostile[] = {
        {"http://h/x.png", "../x"},          {"http://h/x.png", "/etc/x"},
        {"http://h/x.png", "a/b"},           {"http://h/x.png", "a\\b"},
        {"http://h/x.png", std::string("n\0x", 3)}, {"http://h/x.png", ".."},
        {"http://h/x.png", ""},              {"http://h/x.png/../../y", "ok"},
        {"http://h/noextension", "ok"},      {std::string("http://h/x.p\0g", 14), "ok"},
    };
    for (const auto& [address, name] : hostile) {
        EXPECT_FALSE(client->PictureCachePath(address, name)) << address << " " << name;
        EXPECT_FALSE(client->PictureCachePath(address, name, true)) << address << " " << name;
    }
    // The dot in the folder a.b does not count; the ending is taken from the last part of the
    // address.
    EXPECT_EQ(client->PictureCachePath("http://h/a.b/x.png", "Harbor Run"), data() + "/Cache/png/Harbor Run.png");
    EXPECT_EQ(client->PictureCachePath("http://h/x.png", "Harbor Run", true), data() + "/Cache/Promotion/png/Harbor Run.png");
}

TEST(PromotionPictureBytes, OnlyPngAndJpegPicturesWithinTheLimitsDecode) {
    // Enlarges the size in the header and leaves the 8 x 8 picture data alone. After the marker FF
    // C0 come two length bytes and one for the precision, so height sits at offsets 5 and 6 and
    // width at 7 and 8. EA EA reads as 60138. The search starts behind the two-byte start marker,
    // and its bound keeps offset 8 inside the data.
    auto huge = sftest::JpegBytes(8, 8);
    for (std::size_t at = 2; at + 9 < huge.size(); ++at)
        if (huge[at] == 0xFF && huge[at + 1] == 0xC0) {  // the frame header: height, then width
            huge[at + 5] = huge[at + 6] = huge[at + 7] = huge[at + 8] = 0xEA;
            break;
        }
    const auto jpeg = sftest::JpegBytes(8, 8);
    // The wide PNG is one pixel over the side limit and one pixel high, so it has few pixels in
    // total and still must be refused. Refusal in these cases means a null result.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool decodes;
    } cases[] = {
        {"a PNG", sftest::PngBytes(3, 2), true},
        {"a JPEG", jpeg, true},
        {"a JPEG claiming 60000 x 60000", huge, false},
        {"a JPEG cut before its frame header", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20), false},
        {"a PNG too wide", sftest::PngBytes(static_cast<int>(cache_files::kMaxPictureSide) + 1, 1), false},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(cache_files::DecodePicture(c.bytes) != nullptr, c.decodes) << c.what;
}
}  // namespace
