// The promotion client's pictures: the packaged fallback list, and the icons and promotion
// pictures of the server's items, loaded one at a time per kind from the cache or the network.
#include <nlohmann/json.hpp>

#include "game/ads/CacheFileName.h"
#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/StorePage.h"
#include "game/foundation/GameConfig.h"
#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/web/WebRequests.h"

std::vector<PromotionLoadObserve> PromotionManager::adsIconLoadObservers;
std::vector<PromotionLoadObserve> PromotionManager::promotionIconLoadObservers;

namespace {
void AddOnce(std::vector<PromotionLoadObserve>& list, sf::GameObject* go, std::function<void(const AdsMessageItem&)> callBack) {
    for (const auto& o : list)
        if (o.registered.Get() == go) return;
    list.push_back({sf::Ref<sf::GameObject>(go), std::move(callBack)});
}

void Remove(std::vector<PromotionLoadObserve>& list, sf::GameObject* go) {
    std::erase_if(list, [go](const PromotionLoadObserve& o) { return o.registered.Get() == go || !o.registered; });
}
}  // namespace

void PromotionManager::RegisterAdsIconLoadSuccessfulEvent(sf::GameObject* go, std::function<void(const AdsMessageItem&)> callBack) {
    AddOnce(adsIconLoadObservers, go, std::move(callBack));
}
void PromotionManager::UnRegisterAdsIconLoadSuccessfulEvent(sf::GameObject* go) { Remove(adsIconLoadObservers, go); }
void PromotionManager::RegisterPromotionIconLoadSuccessfulEvent(sf::GameObject* go, std::function<void(const AdsMessageItem&)> callBack) {
    AddOnce(promotionIconLoadObservers, go, std::move(callBack));
}
void PromotionManager::UnRegisterPromotionIconLoadSuccessfulEvent(sf::GameObject* go) { Remove(promotionIconLoadObservers, go); }

// Our own games with their packaged icons, so the offer wall shows something before (and
// without) any answer from the server. An entry without a picture is left out.
void PromotionManager::LoadLocalAdsList() {
    auto list = sf::Resources::Load<sf::Prefab>(kLocalAdsList);
    if (!list) return;
    const auto it = list->Json().find("items");
    if (it == list->Json().end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        LocalPromotionInfo info{entry.value("adsName", ""), entry.value("adsId", ""), nullptr};
        if (entry.contains("adsIcon") && entry["adsIcon"].is_string())
            info.adsIcon = sf::Resources::Load<sf::Texture>(entry["adsIcon"].get<std::string>());
        if (!info.adsIcon || info.adsId.empty()) continue;
        AdsMessageItem item;
        item.name = info.adsName;
        item.url = store_page::Address(info.adsId);
        item.iconTexture = info.adsIcon;
        moreGameIconList.push_back(std::move(item));
    }
}

std::optional<std::string> PromotionManager::PictureCachePath(const std::string& address, const std::string& name,
                                                             bool promotionPicture) const {
    const auto extension = cache_file_name::Extension(address);
    if (!extension || !cache_file_name::IsSafe(name) || !cache_file_name::IsSafe(name + "." + *extension)) return std::nullopt;
    const std::string folder = cachePath + (promotionPicture ? kPromotionPictureFolder : "");
    return folder + "/" + *extension + "/" + name + "." + *extension;
}

void PromotionManager::StartLoading(const std::vector<AdsMessageItem>& items) {
    needLoadIconList.insert(needLoadIconList.end(), items.begin(), items.end());
    needLoadPromotionList.insert(needLoadPromotionList.end(), items.begin(), items.end());
    LoadNext(icons_);
    LoadNext(promotionPictures_);
}

// The item at the front of the loading list is the one being loaded. Stored pictures count only
// while the version is unchanged: a new version may reuse a name for a new picture.
void PromotionManager::LoadNext(PictureKind& kind) {
    std::vector<AdsMessageItem>& loading = this->*kind.loading;
    while (!kind.busy && !loading.empty()) {
        const AdsMessageItem& item = loading.front();
        const std::string address = item.*kind.address;
        if (address.empty()) {  // this item has no picture of this kind
            loading.erase(loading.begin());
            continue;
        }
        const auto file = PictureCachePath(address, item.name, kind.promotionPicture);
        if (!file) {
            sf::log::Warning(kRefusedPictureLog + item.name.substr(0, cache_file_name::kMaxChars));
            loading.erase(loading.begin());
            continue;
        }
        if (!isVersionChanged) {
            const auto stored = cache_files::ReadBytes(*file);
            if (auto picture = stored ? cache_files::DecodePicture(*stored) : nullptr) {
                Loaded(kind, std::move(picture));
                continue;
            }
        }
        kind.busy = true;
        sf::web::WebRequest request;
        request.url = address;
        request.maxBytes = cache_files::kMaxPictureBytes;
        sf::Ref<PromotionManager> self(this);
        PictureKind* waiting = &kind;
        sf::web::WebRequests::Send(std::move(request), [self, waiting, path = *file](const sf::web::WebResponse& answer) {
            if (PromotionManager* manager = self.Get()) manager->FinishDownload(*waiting, path, answer);
        });
    }
}

// A picture that does not arrive or is not a picture within the limits is dropped with its
// item, so one bad address does not hold up the items after it.
void PromotionManager::FinishDownload(PictureKind& kind, const std::string& file, const sf::web::WebResponse& answer) {
    kind.busy = false;
    std::vector<AdsMessageItem>& loading = this->*kind.loading;
    if (loading.empty()) return;
    auto picture = answer.Ok() ? cache_files::DecodePicture(answer.body) : nullptr;
    if (!picture) {
        sf::log::Warning(kPictureFailedLog + loading.front().name + " " +
                         (answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error));
        loading.erase(loading.begin());
    } else {
        cache_files::WriteBytes(file, answer.body);
        Loaded(kind, std::move(picture));
    }
    LoadNext(kind);
}

// The views are told after the lists are in order; a view may unregister from its callback.
void PromotionManager::Loaded(PictureKind& kind, std::shared_ptr<sf::Texture> picture) {
    std::vector<AdsMessageItem>& loading = this->*kind.loading;
    AdsMessageItem item = std::move(loading.front());
    loading.erase(loading.begin());
    item.*kind.picture = std::move(picture);
    (this->*kind.loaded).push_back(item);
    const std::vector<PromotionLoadObserve> observers = *kind.observers;
    for (const PromotionLoadObserve& o : observers) {
        sf::GameObject* view = o.registered.Get();
        if (view && view->ActiveInHierarchy() && o.callback) o.callback(item);
    }
}

std::vector<AdsMessageItem> PromotionManager::GetMoreGameIconListWithOutSelf() const {
    const std::string self = store_page::Address(GameConfig::applicationIdentifier);
    std::vector<AdsMessageItem> out;
    for (const AdsMessageItem& item : moreGameIconList)
        if (item.url != self) out.push_back(item);
    return out;
}

std::optional<AdsMessageItem> PromotionManager::GetIconAdsMessageItem() {
    const auto list = GetMoreGameIconListWithOutSelf();
    if (list.empty()) return std::nullopt;
    if (iconAdsIndex_ >= list.size()) iconAdsIndex_ = 0;
    return list[iconAdsIndex_++];
}
