/*
 * Two separate flows meet in this component. The scene's icon contexts, filled by Load, are
 * offered in turn by Update to the views in the static observer list. The server's list takes the
 * other way: Awake claims Instance and reads the settings, Start sends the request from that one
 * instance, and ApplyAnswer turns the reply into itemList, the cache file and the stored version.
 * Update does not read itemList, so the rotation runs the same whatever the server answers.
 */
#include "game/ads/PromotionManager.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionPick.h"
#include "game/foundation/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/web/WebRequests.h"

sf::Ref<PromotionManager> PromotionManager::Instance;
// Static, so a view can register before a manager exists; its entry simply waits until an Update
// runs.
std::vector<PromotionObserve> PromotionManager::observers;
int PromotionManager::Index = 0;

namespace {
std::string Base64(const std::string& text) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes but does not count. Five bytes need 4 * 2 + 1 = 9, and n comes
    // back as 8.
    std::vector<unsigned char> out(4 * ((text.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n));
}

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string Setting(const char* variable) {
    const char* value = std::getenv(variable);
    // A std::string must not be built from a null pointer, so an unset variable becomes an empty
    // text, which SendRequest takes as not configured.
    return value ? value : "";
}
}  // namespace

namespace {
PromotionContext ReadContext(const sf::Fields& f) {
    PromotionContext context;
    f.Get("version", context.version);
    for (const sf::Fields& icon : f.List("icons")) {
        PromotionItemIcon item{icon.String("name"), icon.String("description"), icon.String("callAction"),
                               icon.String("url"), icon.String("textureBytes"), nullptr};
        // A named packaged picture wins: when the field is present, textureBytes is not decoded,
        // even if the load gives nothing.
        if (icon.Has("texture")) {
            item.texture = sf::Resources::Load<sf::Texture>(icon.String("texture"));
        } else if (auto bytes = promotion_answer::DecodeBase64(item.textureBytes)) {
            item.texture = cache_files::DecodePng(*bytes);
        }
        if (!item.texture) sf::log::Warning(PromotionManager::kBadIconLog + item.name);
        // An icon without a picture is still added, so positions match the scene's list; Update
        // steps over it.
        context.icons.push_back(std::move(item));
    }
    return context;
}
}  // namespace

void PromotionManager::Load(const sf::Fields& f) {
    if (f.Has("defaultContext")) _defaultContext = ReadContext(f.Child("defaultContext"));
    if (f.Has("customContext")) _customContext = ReadContext(f.Child("customContext"));
}

// One callback per object: a second registration of the same object is ignored.
void PromotionManager::Register(sf::GameObject* go, std::function<bool(std::shared_ptr<sf::Texture>)> evt) {
    for (const auto& o : observers)
        if (o.registered.Get() == go) return;
    // With an interval of one second counted from now, a new view gets its first offer about a
    // second after registering, not at once.
    observers.push_back({sf::Ref<sf::GameObject>(go), std::move(evt), 1.0f, sf::Time::time(), 0});
}

void PromotionManager::UnRegister(sf::GameObject* go) {
    // Entries whose object is already gone are dropped on the same pass; until then Update skips
    // them.
    std::erase_if(observers, [go](const PromotionObserve& o) { return o.registered.Get() == go || !o.registered; });
}

float PromotionManager::GetIconUpdateWaitTime() {
    return std::uniform_real_distribution<float>(MinInterval, MaxInterval)(promotion_pick::Source());
}

// Each due view is offered the icon at the rotation position; one that takes it waits 10 to 20 s
// for the next, and the position moves on.
void PromotionManager::Update() {
    // One custom icon is enough to replace the whole default set; the two are never mixed.
    const PromotionContext& context = _customContext.icons.empty() ? _defaultContext : _customContext;
    if (context.icons.empty()) return;
    const float now = sf::Time::time();
    // A callback may register or unregister views: walk by position and find the view again after.
    for (std::size_t i = 0; i < observers.size(); ++i) {
        // A copy, because a callback that registers a view can reallocate the vector, and one that
        // unregisters itself would destroy the function while it runs.
        const PromotionObserve o = observers[i];
        if (!o.registered || now < o._lastUpdateTime + o._interval) continue;
        // Index outlives a manager and its set, so it is brought into range before use: 7 with 3
        // icons becomes 1.
        Index %= static_cast<int>(context.icons.size());
        const PromotionItemIcon& icon = context.icons[static_cast<std::size_t>(Index)];
        if (!icon.texture) {  // a picture that did not decode is passed over, not waited on for ever
            Index = (Index + 1) % static_cast<int>(context.icons.size());
            continue;
        }
        // A refusal changes neither the clock nor Index, so the same icon goes to the next due
        // view and this one is asked again on the next Update.
        if (!o.callback || !o.callback(icon.texture)) continue;
        for (PromotionObserve& still : observers)
            if (still.registered.Get() == o.registered.Get()) {
                still._index = Index;
                still._lastUpdateTime = now;
                still._interval = GetIconUpdateWaitTime();
            }
        Index = (Index + 1) % static_cast<int>(context.icons.size());
    }
}

void PromotionManager::Awake() {
    // A second manager stops here with its credentials unread, and the Instance check in Start
    // keeps it from sending.
    if (Instance) return;
    Instance = this;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
    cachePath = sf::os::DataFolder() + kCacheFolder;
    // An address already set on the component takes precedence over the environment.
    if (serverUrl.empty()) serverUrl = Setting(kServerVariable);
    credentials_ = Setting(kCredentialsVariable);
    LoadLocalAdsList();
}

void PromotionManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the manager in charge.
    if (Instance.Get() == this) Instance.Reset();
}

void PromotionManager::Start() {
    if (Instance.Get() == this) SendRequest();
}

std::string PromotionManager::CacheFilePath() const { return sf::os::DataFolder() + "/" + kCacheFile; }

std::string PromotionManager::RequestBody() const {
    // The ordered variant keeps insertion order; plain nlohmann::json would sort the keys by name.
    nlohmann::ordered_json body;
    body["platform"] = kPlatform;
    body["version"] = sf::Prefs::GetInt(kVersionKey, 0);
    body["bundleid"] = GameConfig::applicationIdentifier;
    body["configname"] = kConfigName;
    return body.dump();
}

void PromotionManager::SendRequest() {
    if (serverUrl.empty() || credentials_.empty()) {
        sf::log::Info(kNotConfiguredLog);
        return;
    }
    sf::web::WebRequest request;
    request.method = "POST";
    request.url = serverUrl + kPath;
    request.body = RequestBody();
    request.headers = {{"Authorization", "Basic " + Base64(credentials_)}, {"HttpMethod", "POST"}};
    request.maxBytes = promotion_answer::kMaxAnswerBytes;
    const double sent = sf::Time::realtimeSinceStartup();
    // The answer may arrive after the component is destroyed, so the callback holds a Ref and
    // checks it instead of capturing this.
    sf::Ref<PromotionManager> self(this);
    sf::web::WebRequests::Send(std::move(request), [self, sent](const sf::web::WebResponse& answer) {
        PromotionManager* manager = self.Get();
        if (!manager) return;
        sf::log::Info("PromotionManager: answer after " +
                      std::to_string(sf::Time::realtimeSinceStartup() - sent) + " s");
        manager->ApplyAnswer(answer.status, std::string(answer.body.begin(), answer.body.end()), answer.error);
    });
}

// A new list replaces the cached one and its version; an empty one means "no change" and the
// cached list is used; anything else changes nothing.
void PromotionManager::ApplyAnswer(int status, const std::string& body, const std::string& transportError) {
    if (!transportError.empty() || status != 200) {
        sf::log::Warning(std::string(kTransportErrorLog) + (transportError.empty() ? "status " + std::to_string(status) : transportError));
        return;
    }
    std::string why;
    const auto answer = promotion_answer::Read(body, &why);
    if (!answer) {
        sf::log::Warning(kRefusedLog + why);
        return;
    }
    if (!answer->itemlist.empty()) {
        isVersionChanged = true;
        cache_files::WriteText(CacheFilePath(), Trimmed(body));
        sf::Prefs::SetInt(kVersionKey, static_cast<int>(answer->version));
        itemList = answer->itemlist;
        StartLoading(itemList);
        return;
    }
    const auto cached = cache_files::ReadBytes(CacheFilePath());
    // A missing file gives an empty text, which is no valid answer, so it ends in the same branch
    // as a damaged one.
    const std::string text = cached ? std::string(cached->begin(), cached->end()) : std::string();
    sf::log::Info(std::string(kFromLocalLog) + " " + text.substr(0, 200));
    const auto local = promotion_answer::Read(text, &why);
    if (local && !local->itemlist.empty()) {
        itemList = local->itemlist;
        StartLoading(itemList);
        return;
    }
    // The stored version tells the server this device holds its list; without a readable copy
    // it would answer "no change" for ever. Version 0 asks for the whole list next run.
    sf::log::Warning(kLostCacheLog + why);
    sf::Prefs::SetInt(kVersionKey, 0);
}
