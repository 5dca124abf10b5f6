#pragma once
// The client of our promotion server: once a run it asks for the list of promoted games with
// the game's Basic credentials, keeps a new list in a cache file with its version, and on a
// "no change" answer (an empty list) uses the cached one. A transport error, a refusal or an
// answer that does not read leaves the list in force. The server's address and the credentials
// are settings of the installation (SF_PROMOTION_SERVER, SF_PROMOTION_CREDENTIALS as
// "user:password"); without them the client does not ask. The credentials are never logged.
//
// The items' icons and promotion pictures are then loaded one at a time per kind, from the cache
// folder while the version is unchanged and from the network otherwise, and kept there. A packaged
// list of our games fills the icon list before any answer, so the offer wall is never empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/PromotionAnswer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Texture;
namespace web {
struct WebResponse;
}
}  // namespace sf

// One icon of a set configured in the scene: `textureBytes` is a PNG as Base64 text; a scene
// may instead name a packaged picture as "texture".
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

// A view told each time a picture of its kind has loaded.
struct PromotionLoadObserve {
    sf::Ref<sf::GameObject> registered;
    std::function<void(const AdsMessageItem&)> callback;
};

// One game of the packaged fallback list.
struct LocalPromotionInfo {
    std::string adsName, adsId;
    std::shared_ptr<sf::Texture> adsIcon;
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

    static constexpr const char* kBadIconLog = "PromotionManager: icon picture refused: ";
    static constexpr const char* kLocalAdsList = "LocalAdsList/LocalPromotionItemList";
    static constexpr const char* kCacheFolder = "/Cache";
    static constexpr const char* kPromotionPictureFolder = "/Promotion";
    static constexpr const char* kRefusedPictureLog = "PromotionManager: picture refused, the file would leave the cache folder: ";
    static constexpr const char* kPictureFailedLog = "PromotionManager: picture not loaded: ";
    static constexpr float MinInterval = 10.0f;
    static constexpr float MaxInterval = 20.0f;

    static sf::Ref<PromotionManager> Instance;
    // Icon views and the rotation position, shared by the whole run.
    static std::vector<PromotionObserve> observers;
    static int Index;
    static void Register(sf::GameObject* go, std::function<bool(std::shared_ptr<sf::Texture>)> evt);
    static void UnRegister(sf::GameObject* go);
    static float GetIconUpdateWaitTime();
    // Load callbacks, one per object; a second registration of the same object is ignored.
    static std::vector<PromotionLoadObserve> adsIconLoadObservers, promotionIconLoadObservers;
    static void RegisterAdsIconLoadSuccessfulEvent(sf::GameObject* go, std::function<void(const AdsMessageItem&)> callBack);
    static void UnRegisterAdsIconLoadSuccessfulEvent(sf::GameObject* go);
    static void RegisterPromotionIconLoadSuccessfulEvent(sf::GameObject* go, std::function<void(const AdsMessageItem&)> callBack);
    static void UnRegisterPromotionIconLoadSuccessfulEvent(sf::GameObject* go);
    // A sprite covers its whole picture with the pivot at its centre: the picture itself here.
    static std::shared_ptr<sf::Texture> ChangeTextureToSprite(std::shared_ptr<sf::Texture> texture) { return texture; }

    PromotionContext _defaultContext, _customContext;

    std::string serverUrl;
    bool isVersionChanged = false;
    // The promoted games of the answer in force, in the server's order.
    std::vector<AdsMessageItem> itemList;
    // Items whose icon / promotion picture is still to load, and those loaded.
    std::vector<AdsMessageItem> needLoadIconList, needLoadPromotionList;
    std::vector<AdsMessageItem> moreGameIconList, inGameTextureList;
    std::string cachePath;

    // The loaded icons without the running game's own store page.
    std::vector<AdsMessageItem> GetMoreGameIconListWithOutSelf() const;
    // The next of those, in turn; empty when there is none.
    std::optional<AdsMessageItem> GetIconAdsMessageItem();
    // The cache file of one picture: a sub-folder named after the address's extension holding
    // the item's name and that extension; empty when either would lead out of the folder.
    // Promotion pictures keep the same layout one folder down ("Promotion"), so an item's icon
    // and its promotion picture of the same kind of file never take each other's place.
    std::optional<std::string> PictureCachePath(const std::string& address, const std::string& name,
                                                bool promotionPicture = false) const;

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
    // The pictures of one kind: where an item's address is, where its picture goes, its lists
    // and views, and whether one is on its way.
    struct PictureKind {
        std::string AdsMessageItem::*address;
        std::shared_ptr<sf::Texture> AdsMessageItem::*picture;
        std::vector<AdsMessageItem> PromotionManager::*loading;
        std::vector<AdsMessageItem> PromotionManager::*loaded;
        std::vector<PromotionLoadObserve>* observers;
        bool promotionPicture;
        bool busy = false;
    };

    std::string CacheFilePath() const;
    void LoadLocalAdsList();
    void StartLoading(const std::vector<AdsMessageItem>& items);
    void LoadNext(PictureKind& kind);
    void FinishDownload(PictureKind& kind, const std::string& file, const sf::web::WebResponse& answer);
    void Loaded(PictureKind& kind, std::shared_ptr<sf::Texture> picture);

    std::string credentials_;
    std::size_t iconAdsIndex_ = 0;
    PictureKind icons_{&AdsMessageItem::iconurl, &AdsMessageItem::iconTexture, &PromotionManager::needLoadIconList,
                       &PromotionManager::moreGameIconList, &adsIconLoadObservers, false};
    PictureKind promotionPictures_{&AdsMessageItem::promotionimageurl, &AdsMessageItem::promotionTexture,
                                   &PromotionManager::needLoadPromotionList, &PromotionManager::inGameTextureList,
                                   &promotionIconLoadObservers, true};
};
