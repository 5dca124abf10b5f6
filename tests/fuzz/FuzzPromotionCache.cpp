// The promotion's files as a later run reads them back from the data folder: the cached list
// ("AqqBaMJfITdyW.txt", used when the server answers "no change" to the stored "AdsVersion"),
// and the download cache's stored pictures and clips. The first byte picks the file (and, for
// the list, the stored version), the rest is its content. Any crash, sanitizer report or
// runaway memory is a finding, and so are: a list in force longer than the limit, and a cached
// list that does not read while the stored version still tells the server nothing changed
// (the player would never get the list again).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/ads/CacheFiles.h"
#include "game/ads/CacheManager.h"
#include "game/ads/PromotionAnswer.h"
#include "game/ads/PromotionManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/store/Prefs.h"

namespace {
constexpr const char* kNoChange = R"({"version":0,"itemlist":[]})";
constexpr const char* kIconUrl = "http://127.0.0.1/icons/harbor.png";
constexpr const char* kClipUrl = "http://127.0.0.1/sounds/harbor.wav";
constexpr const char* kIdentity = "harbor";

void OpenOnce() {
    static const bool opened = [] {
        char pattern[] = "/tmp/sf-fuzz-promotion-cache-XXXXXX";
        sf::log::SetQuiet(true);
        sf::os::SetDataFolder(mkdtemp(pattern));
        sf::Prefs::Open(sf::os::DataFolder());
        return true;
    }();
    (void)opened;
}

void Write(const std::string& path, const std::string& bytes) {
    cache_files::WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void ReadCachedList(int storedVersion, const std::string& content) {
    Write(sf::os::DataFolder() + "/" + PromotionManager::kCacheFile, content);
    sf::Prefs::SetInt(PromotionManager::kVersionKey, storedVersion);
    auto* manager = sf::CreateObject("PromotionManager")->AddComponent<PromotionManager>();
    manager->ApplyAnswer(200, kNoChange, "");
    if (manager->itemList.size() > promotion_answer::kMaxItems) std::abort();
    const auto asked = nlohmann::json::parse(manager->RequestBody());
    if (manager->itemList.empty() && asked.at("version") != 0) std::abort();
}

void ReadCachedDownload(const std::string& url, const std::string& content, bool clip) {
    CacheManager& cache = CacheManager::GetCache();
    cache.SetFetch(nullptr);  // only what is stored
    const auto path = cache.StoredFilePath(url, kIdentity);
    if (!path) std::abort();
    Write(*path, content);
    if (clip) cache.DownLoadClip(url, kIdentity, [](std::shared_ptr<sf::AudioClip>) {});
    else cache.DownLoad(url, kIdentity, [](std::shared_ptr<sf::Texture>) {});
    CacheManager::DestroyCache();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    OpenOnce();
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: ReadCachedList(data[0] / 3, content); break;
        case 1: ReadCachedDownload(kIconUrl, content, false); break;
        default: ReadCachedDownload(kClipUrl, content, true); break;
    }
    sf::Engine::Reset();
    return 0;
}
