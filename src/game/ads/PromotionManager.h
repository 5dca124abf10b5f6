#pragma once
// The client of our promotion server: once a run it asks for the list of promoted games with
// the game's Basic credentials, keeps a new list in a cache file with its version, and on a
// "no change" answer (an empty list) uses the cached one. A transport error, a refusal or an
// answer that does not read leaves the list in force. The server's address and the credentials
// are settings of the installation (SF_PROMOTION_SERVER, SF_PROMOTION_CREDENTIALS as
// "user:password"); without them the client does not ask. The credentials are never logged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/PromotionAnswer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Texture;
}

// One icon of a set configured in the scene; `textureBytes` is a PNG as Base64 text.
struct PromotionItemIcon {
    std::string name, description, callAction, url, textureBytes;
    std::shared_ptr<sf::Texture> texture;  // empty when the text is not a PNG
};

struct PromotionContext {
    int version = 0;
    std::vector<PromotionItemIcon> icons;
};

// A registered icon view: its callback answers whether it used the picture it was offered.
struct PromotionObserve {
    sf::Ref<sf::GameObject> registered;
    std::function<bool(std::shared_ptr<sf::Texture>)> callback;
    float _interval = 1.0f;
    float _lastUpdateTime = 0.0f;
    int _index = 0;
};

class PromotionManager : public sf::Component {
public:
    static constexpr const char* kPath = "/api/v1.0/promotionconfig";
    static constexpr const char* kCacheFile = "AqqBaMJfITdyW.txt";
    static constexpr const char* kVersionKey = "AdsVersion";
    static constexpr const char* kPlatform = "android";
    static constexpr const char* kConfigName = "测试config1";
    static constexpr const char* kServerVariable = "SF_PROMOTION_SERVER";
    static constexpr const char* kCredentialsVariable = "SF_PROMOTION_CREDENTIALS";
    static constexpr const char* kTransportErrorLog = "www error :";
    static constexpr const char* kFromLocalLog = "fromLocal";
    static constexpr const char* kRefusedLog = "PromotionManager: answer refused: ";
    static constexpr const char* kNotConfiguredLog = "PromotionManager: no promotion server configured";
    static constexpr const char* kLostCacheLog = "PromotionManager: the cached list does not read, asking for the whole list next time: ";

    static constexpr const char* kBadIconLog = "PromotionManager: icon picture refused: ";
    static constexpr float MinInterval = 10.0f;
    static constexpr float MaxInterval = 20.0f;

    static sf::Ref<PromotionManager> Instance;
    // Icon views and the rotation position, shared by the whole run.
    static std::vector<PromotionObserve> observers;
    static int Index;
    static void Register(sf::GameObject* go, std::function<bool(std::shared_ptr<sf::Texture>)> evt);
    static void UnRegister(sf::GameObject* go);
    static float GetIconUpdateWaitTime();

    PromotionContext _defaultContext, _customContext;

    std::string serverUrl;
    bool isVersionChanged = false;
    // The promoted games of the answer in force, in the server's order.
    std::vector<AdsMessageItem> itemList;

    // The request body, fields in the server's order.
    std::string RequestBody() const;
    void SendRequest();
    // What to do with one answer (status 0: none came, with the transport's error).
    void ApplyAnswer(int status, const std::string& body, const std::string& transportError);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string CacheFilePath() const;
    std::string credentials_;
};
