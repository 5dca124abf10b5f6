#pragma once
// A small download cache for pictures, sprites and sound clips addressed by URL. Each download
// is kept under the cache folder in a sub-folder named after the address's extension, as the
// caller's identifier plus that extension; a later request for the same identifier and kind of
// file loads the stored file instead of the network. Files are never expired.
//
// Names from outside become file names here, so the identifier must be a plain name and the
// extension plain letters and digits: anything else is refused and logged, and nothing is
// written outside the cache folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

class CacheManager {
public:
    static constexpr const char* kObjectName = "CacheManager";
    static constexpr const char* kCacheFolder = "/Cache";
    static constexpr const char* kEmptyUrlLog = "CacheManager: the address is empty";
    static constexpr const char* kRefusedLog = "CacheManager: refused, the file would leave the cache folder: ";
    static constexpr const char* kNoNetworkLog = "CacheManager: no network to fetch ";

    using Bytes = std::vector<std::uint8_t>;
    // Fetches an address; `done` runs on the main thread with the bytes, or empty on a network
    // error. The engine's web requests unless replaced.
    using Fetch = std::function<void(const std::string& url, std::function<void(std::optional<Bytes>)> done)>;
    using TextureReceiver = std::function<void(std::shared_ptr<sf::Texture>)>;
    using SpriteReceiver = std::function<void(std::shared_ptr<sf::Texture>)>;  // a sprite covers its whole picture
    using ClipReceiver = std::function<void(std::shared_ptr<sf::AudioClip>)>;

    static CacheManager& GetCache();
    static void DestroyCache();

    // The receiver of each kind stays set until replaced; a request produces the first kind set,
    // in the order picture, sprite, clip.
    static TextureReceiver textureCacheEvent;
    static SpriteReceiver spriteCacheEvent;
    static ClipReceiver clipCacheEvent;

    void SetFetch(Fetch fetch) { fetch_ = std::move(fetch); }

    void DownLoad(const std::string& url, const std::string& identifyId, TextureReceiver callback);
    void DownLoadSprite(const std::string& url, const std::string& identifyId, SpriteReceiver callback);
    void DownLoadClip(const std::string& url, const std::string& identifyId, ClipReceiver callback);
    void Load(const std::string& url, const std::string& identifyId);
    void DownLoadByWebRequest(const std::string& url, std::function<void(const Bytes&)> callback);

    // The stored file of (url, identifyId), or empty when either would lead out of the folder.
    std::optional<std::string> StoredFilePath(const std::string& url, const std::string& identifyId) const;

    std::string cachePath;

private:
    CacheManager();
    void Produce(const Bytes& bytes) const;

    Fetch fetch_;
};
