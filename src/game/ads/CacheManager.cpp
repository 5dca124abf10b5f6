/*
 * Serves pictures and sounds from disk when a stored file exists and otherwise from the network,
 * storing what arrives. The DownLoad variants set a static receiver and call Load, which derives
 * the file path and picks the source. Both routes end in Produce, which decodes the bytes and
 * calls a receiver. Receivers are shared by the whole class and looked up when the bytes are
 * ready, not when the request is made.
 */
#include "game/ads/CacheManager.h"

#include "game/ads/CacheFileName.h"
#include "game/ads/CacheFiles.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/web/WebRequests.h"

namespace {
CacheManager* cacheInstance = nullptr;
}  // namespace

CacheManager::TextureReceiver CacheManager::textureCacheEvent;
CacheManager::SpriteReceiver CacheManager::spriteCacheEvent;
CacheManager::ClipReceiver CacheManager::clipCacheEvent;

CacheManager& CacheManager::GetCache() {
    if (!cacheInstance) cacheInstance = new CacheManager();
    return *cacheInstance;
}

// The receivers are static and would outlive the instance, so they are cleared too; otherwise the
// next cache would still call them.
void CacheManager::DestroyCache() {
    delete cacheInstance;
    cacheInstance = nullptr;
    textureCacheEvent = nullptr;
    spriteCacheEvent = nullptr;
    clipCacheEvent = nullptr;
}

// Downloads go through the engine's web requests unless a test hands in its own network.
CacheManager::CacheManager() : cachePath(sf::os::DataFolder() + kCacheFolder) {
    fetch_ = [](const std::string& url, std::function<void(std::optional<Bytes>)> done) {
        sf::web::WebRequest request;
        request.url = url;
        // The same ceiling that Produce applies, so an oversized body need not be downloaded in
        // full. It holds for clips as well as pictures.
        request.maxBytes = cache_files::kMaxPictureBytes;
        sf::web::WebRequests::Send(std::move(request), [done = std::move(done)](const sf::web::WebResponse& answer) {
            done(answer.Ok() ? std::optional<Bytes>(answer.body) : std::nullopt);
        });
    };
}

void CacheManager::DownLoad(const std::string& url, const std::string& identifyId, TextureReceiver callback) {
    textureCacheEvent = std::move(callback);
    Load(url, identifyId);
}

void CacheManager::DownLoadSprite(const std::string& url, const std::string& identifyId, SpriteReceiver callback) {
    spriteCacheEvent = std::move(callback);
    Load(url, identifyId);
}

void CacheManager::DownLoadClip(const std::string& url, const std::string& identifyId, ClipReceiver callback) {
    clipCacheEvent = std::move(callback);
    Load(url, identifyId);
}

std::optional<std::string> CacheManager::StoredFilePath(const std::string& url, const std::string& identifyId) const {
    const auto extension = cache_file_name::Extension(url);
    if (!extension || !cache_file_name::IsSafe(identifyId)) return std::nullopt;
    // The extension names both the sub-folder and the suffix: an address ending in ".png" with
    // identifier "icon7" gives cachePath + "/png/icon7.png".
    return cachePath + "/" + *extension + "/" + identifyId + "." + *extension;
}

void CacheManager::Load(const std::string& url, const std::string& identifyId) {
    if (url.empty()) {
        sf::log::Error(kEmptyUrlLog);
        return;
    }
    const auto file = StoredFilePath(url, identifyId);
    if (!file) {
        // The identifier may be refused for its very length, so the log takes no more than its
        // first kMaxChars characters.
        sf::log::Warning(kRefusedLog + identifyId.substr(0, cache_file_name::kMaxChars));
        return;
    }
    // A file that is missing or cannot be read gives an empty result, and the request falls
    // through to the network.
    if (auto stored = cache_files::ReadBytes(*file)) {
        Produce(*stored);
        return;
    }
    const std::string path = *file;
    DownLoadByWebRequest(url, [path](const Bytes& bytes) { cache_files::WriteBytes(path, bytes); });
}

// A network error produces nothing and stores nothing.
void CacheManager::DownLoadByWebRequest(const std::string& url, std::function<void(const Bytes&)> callback) {
    if (!fetch_) {
        sf::log::Warning(kNoNetworkLog + url);
        return;
    }
    fetch_(url, [this, callback = std::move(callback)](std::optional<Bytes> bytes) {
        if (!bytes) return;
        // The receiver gets its asset before the callback writes the file, so a failed write costs
        // only the stored copy.
        Produce(*bytes);
        if (callback) callback(*bytes);
    });
}

void CacheManager::Produce(const Bytes& bytes) const {
    // Checked again here because stored files and a replaced fetch_ do not pass through the web
    // request's limit.
    if (bytes.size() > cache_files::kMaxPictureBytes) return;
    if (textureCacheEvent) {
        // A picture that is refused arrives as a null texture, so receivers must be ready for
        // null.
        textureCacheEvent(cache_files::DecodePicture(bytes));
    } else if (spriteCacheEvent) {
        spriteCacheEvent(cache_files::DecodePicture(bytes));
    } else if (clipCacheEvent) {
        clipCacheEvent(sf::AudioClip::DecodeWav(bytes));
    }
}
