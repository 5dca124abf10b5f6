// The promotion server's client against a real server: the list with the right credentials,
// nothing with wrong ones, the version kept and the cached list used on "no change"; and the
// answers that must change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "OnlineFixture.h"
#include "game/ads/AdsComponents.h"
#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionAnswer.h"
#include "game/ads/PromotionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

namespace {
// Drives PromotionManager in two ways: Run steps the engine until a real server process has
// answered, while other tests hand ApplyAnswer a made-up status, body and error with no server at
// all. Both are judged by the traces an answer leaves: itemList, the version under kVersionKey,
// the cache file in the data folder and the captured log. Prefs and the data folder outlast
// Engine::Reset within a test, so a second Run acts as the next start of the game. The icon test
// builds the component from a node instead, and the last test checks the decoders directly.
constexpr const char* kPassword = "client-Pass-9310";
// Version 7 and the single entry are what the tests count on: Prefs must hold 7 and itemList one
// item once this is taken. The same text goes into the server's store and straight into
// ApplyAnswer, so a change here reaches both kinds of test.
const char* kConfig = R"({"version":7,"itemlist":[{"platform":"android","name":"Harbor Run","promotiontext":"Sail!",)"
                      R"("url":"market://details?id=com.sevenfront.harborrun","iconurl":"http://127.0.0.1/h.png",)"
                      R"("icontext":"","lang":"en","promotionimageurl":""}]})";

class PromotionClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        sf::Engine::Reset();
        // Kept so that TearDown can put it back; the data folder is a setting outside the fixture
        // and would otherwise still point into this test's temporary directory.
        previousData_ = sf::os::DataFolder();
        sf::os::SetDataFolder(dir.file("data"));
        sf::Prefs::Open(dir.file("data"));
    }
    void TearDown() override {
        // The engine's objects go first, while Prefs is open and the data folder is still the
        // test's own.
        sf::Engine::Reset();
        unsetenv(PromotionManager::kServerVariable);
        unsetenv(PromotionManager::kCredentialsVariable);
        sf::Prefs::Close();
        sf::os::SetDataFolder(previousData_);
    }
    // A server holding kConfig that admits "game:<kPassword>".
    std::unique_ptr<sftest::ServerProcess> Server() {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the admin command reads it.
        std::ofstream(dir.file("config.json")) << kConfig;
        const std::string admin = sftest::BuiltExecutable("sevenfront-server") + " --db " + dir.file("store.db") +
                                  " admin promotion-set " + dir.file("config.json") + " >/dev/null";
        // The command has ended before the server opens the same store. EXPECT is used because an
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(std::system(admin.c_str()), 0);
        // A child process inherits a copy of the environment, so the variable has to be set while
        // ServerProcess starts it and can be removed straight after.
        setenv("SF_PROMOTION_CREDENTIALS", (std::string("game:") + kPassword).c_str(), 1);
        auto server = std::make_unique<sftest::ServerProcess>(dir.file("store.db"));
        unsetenv("SF_PROMOTION_CREDENTIALS");
        return server;
    }
    // One run of the client with these settings, until its answer is in.
    PromotionManager* Run(const std::string& url, const std::string& credentials) {
        // Drops the client of an earlier run, so a pointer returned by Run must not be used after
        // the next Run.
        sf::Engine::Reset();
        setenv(PromotionManager::kServerVariable, url.c_str(), 1);
        setenv(PromotionManager::kCredentialsVariable, credentials.c_str(), 1);
        auto* client = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
        // Gives up after 500 steps, which is 10 s of engine time and at least 1 s of real time for
        // the network. Running out is not reported here; the caller's checks have to notice it.
        for (int i = 0; i < 500 && !answered(); ++i) {
            sf::Engine::Get().Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return client;
    }
    bool answered() const { return log.Contains("PromotionManager: answer after"); }

    sftest::TempDir dir;
    sf::log::Capture log;

private:
    std::string previousData_;
};

TEST_F(PromotionClientTest, TheRightCredentialsGetTheListAndTheNextRunKeepsItOnNoChange) {
    auto server = Server();
    PromotionManager* first = Run(server->url(), std::string("game:") + kPassword);
    ASSERT_EQ(first->itemList.size(), 1u);
    EXPECT_EQ(first->itemList[0].url, "market://details?id=com.sevenfront.harborrun");
    EXPECT_TRUE(first->isVersionChanged);
    EXPECT_EQ(sf::Prefs::GetInt(PromotionManager::kVersionKey), 7);
    const auto cached = cache_files::ReadBytes(dir.file("data/") + PromotionManager::kCacheFile);
    ASSERT_TRUE(cached);
    // Compared as parsed JSON, so spacing and key order in the cache file do not matter.
    EXPECT_EQ(nlohmann::json::parse(cached->begin(), cached->end()), nlohmann::json::parse(kConfig));

    // Run does not empty the capture. With the first run's answer line still in it, answered()
    // would be true at once and the second client would get no step at all.
    log.Clear();
    PromotionManager* second = Run(server->url(), std::string("game:") + kPassword);  // asks with version 7
    EXPECT_FALSE(second->isVersionChanged);
    EXPECT_TRUE(log.Contains(PromotionManager::kFromLocalLog));
    ASSERT_EQ(second->itemList.size(), 1u) << "the cached list";
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(PromotionClientTest, WrongCredentialsGetNothingAndTheCredentialsAreNotLogged) {
    auto server = Server();
    PromotionManager* client = Run(server->url(), "game:guessed");
    EXPECT_TRUE(client->itemList.empty());
    EXPECT_TRUE(log.Contains(std::string(PromotionManager::kTransportErrorLog) + "status 401"));
    EXPECT_FALSE(cache_files::ReadBytes(dir.file("data/") + PromotionManager::kCacheFile));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("guessed"), std::string::npos) << line;
}

TEST_F(PromotionClientTest, AnswersThatDoNotReadChangeNothing) {
    auto* client = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
    // Sets the starting state without a server: one item, version 7 and a cache file, which the
    // answers below must leave as they are.
    client->ApplyAnswer(200, kConfig, "");
    const auto before = cache_files::ReadBytes(dir.file("data/") + PromotionManager::kCacheFile);
    // The faults go from the whole text inwards: no JSON object, a missing or mistyped version, a
    // list or entry of the wrong type, then sizes. Several carry version 8 so that a version
    // stored before the list is checked would show up as 8 instead of 7.
    const std::string bad[] = {
        "", "not json", "[]", R"({"itemlist":[]})", R"({"version":"7","itemlist":[]})", R"({"version":8,"itemlist":{}})",
        R"({"version":8,"itemlist":[5]})", R"({"version":8,"itemlist":[{"name":7}]})",
        R"({"version":8,"itemlist":[{"name":")" + std::string(5000, 'x') + R"("}]})",
        std::string(300000, ' '),
    };
    for (const std::string& text : bad) {
        // Cleared for each text, so the refusal found is for this text and not for the one before.
        log.Clear();
        client->ApplyAnswer(200, text, "");
        EXPECT_TRUE(log.Contains(PromotionManager::kRefusedLog)) << text.substr(0, 60);
        EXPECT_EQ(client->itemList.size(), 1u) << text.substr(0, 60);
        EXPECT_EQ(sf::Prefs::GetInt(PromotionManager::kVersionKey), 7);
        EXPECT_EQ(cache_files::ReadBytes(dir.file("data/") + PromotionManager::kCacheFile), before);
    }
    client->ApplyAnswer(0, "", "Connection");
    EXPECT_TRUE(log.Contains(std::string(PromotionManager::kTransportErrorLog) + "Connection"));
    EXPECT_EQ(client->itemList.size(), 1u);
}

// "No change" with a cached list that is gone or does not read: the stored version would make
// the server say "no change" for ever, so it goes back to 0 and the next request asks for all.
TEST_F(PromotionClientTest, NoChangeWithACachedListThatDoesNotReadAsksForTheWholeListNextTime) {
    const std::string cacheFile = dir.file("data/") + PromotionManager::kCacheFile;
    // In order: no file at all, a file cut short, a file that is not JSON, and one that parses but
    // holds no items. The last counts as lost too.
    const std::string cached[] = {"", R"({"version":7,"itemli)", "not json", R"({"version":7,"itemlist":[]})"};
    for (const std::string& text : cached) {
        sf::Engine::Reset();
        // Set again each round, because the round before has put the version back to 0.
        sf::Prefs::SetInt(PromotionManager::kVersionKey, 7);
        std::remove(cacheFile.c_str());
        if (!text.empty()) std::ofstream(cacheFile) << text;
        auto* client = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
        log.Clear();
        client->ApplyAnswer(200, R"({"version":7,"itemlist":[]})", "");
        EXPECT_TRUE(client->itemList.empty()) << text;
        EXPECT_TRUE(log.Contains(PromotionManager::kLostCacheLog)) << text;
        EXPECT_EQ(nlohmann::json::parse(client->RequestBody())["version"], 0) << text;
    }
}

TEST_F(PromotionClientTest, IconViewsTakeTheConfiguredIconsInTurnAndPassOverOnesThatDoNotDecode) {
    // The node below names its component by text, so the type must be registered first. The static
    // makes that happen once per process, even when the test is repeated.
    static const bool registered = (RegisterAdsComponents(), true);
    (void)registered;
    const std::string png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
    const nlohmann::json icons = nlohmann::json::array(
        {{{"name", "a"}, {"textureBytes", png}}, {{"name", "broken"}, {"textureBytes", "not*base64"}},
         {{"name", "b"}, {"textureBytes", "data:image/png;base64," + png}}});
    sf::GameObject* object = sf::InstantiateNode(
        {{"name", "PromotionManager"},
         {"components", {{{"type", "PromotionManager"}, {"defaultContext", {{"version", 1}, {"icons", icons}}}}}}});
    auto* client = object->GetComponent<PromotionManager>();
    ASSERT_TRUE(client);
    // The broken icon keeps its place in the list and is only logged, so the good ones are at 0
    // and 2.
    ASSERT_EQ(client->_defaultContext.icons.size(), 3u);
    EXPECT_TRUE(log.Contains(std::string(PromotionManager::kBadIconLog) + "broken"));
    std::vector<std::shared_ptr<sf::Texture>> shown[2];
    sf::GameObject* views[2] = {sf::CreateObject("View1"), sf::CreateObject("View2")};
    for (int v = 0; v < 2; ++v) {
        // v is captured by value because the callback runs after the loop has moved on; shown is a
        // local held by reference, so the views must be unregistered before the test ends.
        PromotionManager::Register(views[v], [&shown, v](std::shared_ptr<sf::Texture> t) {
            shown[v].push_back(std::move(t));
            return true;
        });
    }
    PromotionManager::Register(views[0], [](std::shared_ptr<sf::Texture>) { return false; });  // ignored: one per view
    // 60 steps of 0.02 s make 1.2 s: past the first interval, yet short enough that each view is
    // served once.
    for (int i = 0; i < 60; ++i) sf::Engine::Get().Step(0.02f);  // past the first interval of 1 s
    ASSERT_EQ(shown[0].size(), 1u);
    ASSERT_EQ(shown[1].size(), 1u);
    EXPECT_EQ(shown[0][0], client->_defaultContext.icons[0].texture);
    EXPECT_EQ(shown[1][0], client->_defaultContext.icons[2].texture) << "the broken icon is passed over";
    for (const auto& o : PromotionManager::observers) {
        EXPECT_GE(o._interval, PromotionManager::MinInterval);
        EXPECT_LE(o._interval, PromotionManager::MaxInterval);
    }
    // The observers are static and do not belong to the client, so they are taken out by hand, one
    // view at a time.
    for (sf::GameObject* view : views) PromotionManager::UnRegister(view);
    EXPECT_TRUE(PromotionManager::observers.empty());
}

// Four characters give three bytes, less one for each "=": "aGk=" gives the two bytes of "hi", and
// the eight of "aGVsbG8h" give "hello!". Text with nothing to decode, bare or behind the data
// prefix, is refused rather than read as zero bytes.
TEST(PromotionPictures, Base64DecodesOnlyWhenAllOfItIsBase64) {
    const struct {
        std::string text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"aGk=", "hi"},
        {"aGVsbG8h", "hello!"},
        {"data:image/png;base64,aGk=", "hi"},
        {"aGk", std::nullopt},         // cut short
        {"a$k=", std::nullopt},        // not the alphabet
        {"aG=k", std::nullopt},        // padding inside
        {"", std::nullopt},
        {"data:image/png;base64,", std::nullopt},
        {" aGk=", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = promotion_answer::DecodeBase64(c.text);
        if (!c.bytes) {
            EXPECT_FALSE(got) << c.text;
        } else {
            ASSERT_TRUE(got) << c.text;
            EXPECT_EQ(std::string(got->begin(), got->end()), *c.bytes) << c.text;
        }
    }
    // Decoding the text and reading the picture are separate checks; "hello!" passes the first, as
    // the table above shows, and fails the second.
    EXPECT_FALSE(cache_files::DecodePng(*promotion_answer::DecodeBase64("aGVsbG8h"))) << "Base64, but not a picture";
}
}  // namespace
