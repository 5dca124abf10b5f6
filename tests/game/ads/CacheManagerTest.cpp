// The download cache: one network request per identifier and kind of file, the stored bytes
// used after that, and names that would leave the cache folder refused.
#include "game/ads/CacheManager.h"

#include <gtest/gtest.h>

#include <map>

#include "PromotionFixture.h"
#include "game/ads/CacheFiles.h"
#include "platform/engine/Log.h"

namespace {
using Bytes = CacheManager::Bytes;

// The network: answers by address, counting every request; an unknown address is an error.
struct FakeNetwork {
    std::map<std::string, Bytes> files;
    // Filled before the lookup, so failed requests count too and an empty list proves the network
    // was never asked.
    std::vector<std::string> requests;
    // The returned function keeps a pointer to this object, which must therefore outlive its use
    // by the cache. It calls done before returning, so the tests can check results without
    // waiting.
    CacheManager::Fetch Fetch() {
        return [this](const std::string& url, std::function<void(std::optional<Bytes>)> done) {
            requests.push_back(url);
            auto it = files.find(url);
            done(it == files.end() ? std::nullopt : std::optional<Bytes>(it->second));
        };
    }
};

// The clip test expects exactly two samples from these bytes, so change both together.
Bytes WavBytes() {
    Bytes b = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
               1, 0, 1, 0, 0x44, 0xac, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0,
               1, 0, 2, 0};
    return b;
}

class CacheManagerTest : public sftest::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        CacheManager::GetCache().SetFetch(network.Fetch());
    }
    void TearDown() override {
        // The cache goes first, while the network member that its fetch function points to is
        // still alive.
        CacheManager::DestroyCache();
        PromotionTest::TearDown();
    }
    FakeNetwork network;
};

TEST_F(CacheManagerTest, TheSecondRequestLoadsTheStoredFileWithTheSameBytes) {
    const std::string url = "http://127.0.0.1/icons/harbor.png";
    network.files[url] = sftest::PngBytes(6, 3);
    std::vector<std::shared_ptr<sf::Texture>> got;
    for (int i = 0; i < 2; ++i)
        CacheManager::GetCache().DownLoad(url, "harbor", [&](std::shared_ptr<sf::Texture> t) { got.push_back(t); });
    EXPECT_EQ(network.requests.size(), 1u);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0] && got[1]);
    EXPECT_EQ(got[0]->Pixels(), got[1]->Pixels());
    EXPECT_EQ(got[1]->Width(), 6);
    // The stored path is built from the extension and the identifier, not from the address:
    // "harbor" with .png becomes png/harbor.png.
    EXPECT_EQ(cache_files::ReadBytes(data() + "/Cache/png/harbor.png"), network.files[url]);
}

TEST_F(CacheManagerTest, OneIdentifierWithTwoExtensionsGivesTwoFiles) {
    network.files["http://h/a/sound.wav"] = WavBytes();
    network.files["http://h/b/pic.png"] = sftest::PngBytes(2, 2);
    std::shared_ptr<sf::AudioClip> clip;
    CacheManager::GetCache().DownLoadClip("http://h/a/sound.wav", "item7", [&](auto c) { clip = c; });
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples().size(), 2u);
    CacheManager::DestroyCache();  // receivers of other kinds would take the picture first
    // The fetch function given in SetUp went to the cache just destroyed, so the new one needs its
    // own.
    CacheManager::GetCache().SetFetch(network.Fetch());
    std::shared_ptr<sf::Texture> sprite;
    CacheManager::GetCache().DownLoadSprite("http://h/b/pic.png", "item7", [&](auto t) { sprite = t; });
    ASSERT_TRUE(sprite);
    auto files = sftest::FilesBelow(data() + "/Cache");
    // Directory listing order is not fixed, so the names are sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"png/item7.png", "wav/item7.wav"}));
}

TEST_F(CacheManagerTest, ANetworkErrorProducesAndStoresNothing) {
    int calls = 0;
    // This address is not in the network's files, so the fetch answers nullopt and the receiver
    // must not be called at all, not even with null.
    CacheManager::GetCache().DownLoad("http://h/missing.png", "gone", [&](auto) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sftest::FilesBelow(data()).empty());
}

TEST_F(CacheManagerTest, NamesThatWouldLeaveTheCacheFolderAreRefusedAndLogged) {
    // Pairs of address and identifier. The explicit lengths, 5 and 15, keep the text after the
    // embedded null; built from a plain literal, the string would end at "nul".
    const std::pair<std::string, std::string> hostile[] = {
        {"http://h/x.png", "../x"},
        {"http://h/x.png", "../../escaped"},
        {"http://h/x.png", data() + "/absolute"},
        {"http://h/x.png", "a/b"},
        {"http://h/x.png", "a\\b"},
        {"http://h/x.png", std::string("nul\0x", 5)},
        {"http://h/x.png", ".."},
        {"http://h/x.png", ""},
        {"http://h/x.png/../../../escaped", "ok"},  // the "extension" holds separators
        {"http://h/x./../../escaped", "ok"},
        {std::string("http://h/x.p\0ng", 15), "ok"},
        {"http://h/noextension", "ok"},
    };
    // This address has a valid picture behind it, so a bad identifier that got past the check
    // would really be fetched and could be written.
    network.files["http://h/x.png"] = sftest::PngBytes(2, 2);
    for (const auto& [url, id] : hostile) {
        // A fresh capture for each pair, so one pair's refusal cannot satisfy the check for the
        // next.
        sf::log::Capture log;
        CacheManager::GetCache().DownLoad(url, id, [](auto) {});
        EXPECT_TRUE(log.Contains(CacheManager::kRefusedLog)) << url << " " << id;
    }
    // Refusal has to come before the fetch, not merely before the write.
    EXPECT_TRUE(network.requests.empty());
    // The search starts at the root rather than at data(), to catch files that climbed out of the
    // data folder.
    EXPECT_EQ(sftest::FilesBelow(root.path()), std::vector<std::string>{}) << "nothing written anywhere";
}
}  // namespace
