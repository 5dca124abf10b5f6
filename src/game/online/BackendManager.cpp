/*
 * Runs the player's session with the backend, from login to the handling of each answer. A
 * successful login stores the player id and sends off the reads of leaderboards, profile,
 * publisher data and title data, whose answers may arrive in any order. Each answer is copied into
 * the manager's fields, the archive or the promotion manager, and event-bus listeners are told of
 * many of these changes. Name and avatar changes take effect locally whether or not the backend
 * can be reached. Writes of publisher data also need a login and go out one at a time per key.
 */
#include "game/online/BackendManager.h"

#include <algorithm>
#include <functional>

#include "game/ads/PromotionGameManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/LoadingOnces.h"
#include "game/online/GamePlayData.h"
#include "game/online/GuardedAnswer.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/DeviceIdentity.h"
#include "platform/backend/DeviceRegion.h"
#include "platform/backend/GameBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Utf8.h"

sf::Ref<BackendManager> BackendManager::instance;

namespace {
using namespace sf::backend;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// Only the first location counts. An empty result means no location is known, and
// GetPlayerProfileResult turns it into the unknown country.
std::string FirstCountry(const PlayerProfile& profile) {
    if (profile.locations.empty()) return {};
    return profile.locations.front().countryCode;
}
}  // namespace

const std::vector<std::string>& BackendManager::TitleDataKeys() {
    static const std::vector<std::string> keys{kInterstitialPercentageKey, kRewardVideoPercentageKey,
                                               kFirstCountryCodeKey,       kCommonPromotionKey,
                                               kHighlyPromotionKey,        kNativeAdsKey};
    return keys;
}

BackendManager& BackendManager::Ensure() {
    if (instance) return *instance;
    sf::GameObject* object = sf::CreateObject(kObjectName);
    sf::Engine::Get().DontDestroyOnLoad(object);
    return *object->AddComponent<BackendManager>();
}

// A second manager destroys its own object and returns before touching the shared reference or
// seeding, so the first one stays in charge.
void BackendManager::Awake() {
    if (instance && instance.Get() != this) {
        sf::Engine::Get().Destroy(gameObject());
        return;
    }
    instance = this;
    profileDraws.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(DeviceId())));
}

// Requires low <= high, which is why GetHeadIconIndex raises its upper bound to at least 1.
int BackendManager::Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(profileDraws); }

void BackendManager::Start() {
    // A duplicate that Awake turned away fails this test and so cannot log in a second time.
    if (instance.Get() == this) LoginBackend_Local();
}

void BackendManager::OnDestroy() {
    // Only the registered manager clears the reference; the end of a duplicate must not unregister
    // the live one.
    if (instance.Get() == this) instance.Reset();
}

BackendClient* BackendManager::Client() const { return GameBackend(); }

void BackendManager::BackendFailedCallBack(const std::string& what, const BackendError& error) {
    sf::log::Warning(what + " " + std::to_string(error.status) + " " + error.code + ": " + error.message);
}

// ---- session --------------------------------------------------------------------------------

void BackendManager::LoginBackend_Local() {
    BackendClient* client = Client();
    if (!client) {
        sf::log::Info("No backend: the game plays offline");
        return;
    }
    client->LoginWithCustomId(DeviceId(), true, DeviceRegion(),
                              Guarded<LoginResult>(this, [](BackendManager& m, const Outcome<LoginResult>& out) {
                                  if (out.ok()) m.BackendLoginResult(*out.value);
                                  else BackendFailedCallBack("Login failed:", out.error);
                              }));
}

// Everything the game needs from the backend goes out together; the answers come in any order.
void BackendManager::BackendLoginResult(const LoginResult& result) {
    // Stored before anything else because BackendId() reads it, and the requests below send that
    // id. The login flag is likewise set before the event, so a listener that uploads at once is
    // not turned away as offline.
    loginResult = result;
    isLoginedBackend = true;
    sf::log::Info("Logged in to the backend as " + result.playerId);
    Bus().TriggerEvent(EventStringEnum::OnBackendLoginSuccess);
    GetLeaderboardForUserCharacters(globardHeadShotLeaderBoardName);
    GetLeaderboardForUserCharacters(globardKillLeaderBoardName);
    // Zero means the totals of the older boards have not been moved yet. These four reads fill the
    // counters that UpdateOldPlayerLeaderboardNum waits for.
    if (ArchiveData::GetInstance().GetIsNeedDownLoadLeaderboard() == 0) {
        GetLeaderboardForUserCharacters(fristGlobardHeadShotLeaderBoardName);
        GetLeaderboardForUserCharacters(fristGlobardKillLeaderBoardName);
        GetLeaderboardForUserCharacters(secondGlobardHeadShotLeaderBoardName);
        GetLeaderboardForUserCharacters(secondGlobardKillLeaderBoardName);
    }
    GetPlayerProfileInfo(result.playerId);
    GetSelfPlubishData();
    LoadTitleData();
}

void BackendManager::ClearBackendData() {
    if (BackendClient* client = Client()) client->ForgetAllCredentials();
}

void BackendManager::TriggerCustomEvent(const std::string& name) {
    BackendClient* client = Client();
    // An event raised before the login is dropped, not queued.
    if (!client || !isLoginedBackend) return;
    client->WriteTitleEvent(name, Guarded<std::string>(this, [](BackendManager&, const Outcome<std::string>& out) {
        if (out.ok()) sf::log::Info("Title event written: " + *out.value);
        else BackendFailedCallBack("Title event failed:", out.error);
    }));
}

// ---- profile and names ----------------------------------------------------------------------

void BackendManager::GetPlayerProfileInfo(const std::string& backendId,
                                          std::function<void(bool, const PlayerProfile*)> callBack) {
    BackendClient* client = Client();
    // Without a client callBack is never called; a failed request calls it with false and a null
    // profile.
    if (!client) return;
    client->GetPlayerProfile(backendId, Guarded<PlayerProfile>(this, [callBack](BackendManager& m,
                                                                                const Outcome<PlayerProfile>& out) {
        if (!out.ok()) {
            BackendFailedCallBack("Profile read failed:", out.error);
            if (callBack) callBack(false, nullptr);
            return;
        }
        // The caller sees the profile before the manager applies it. The pointer leads into the
        // answer, so a callback has to copy whatever it wants to keep.
        if (callBack) callBack(true, &*out.value);
        m.GetPlayerProfileResult(*out.value);
    }));
}

void BackendManager::GetPlayerProfileResult(const PlayerProfile& profile) {
    // Profiles of other players can be read through the same request; only the player's own may
    // change the archive and the name.
    if (profile.playerId != BackendId()) return;
    // The backend knows the country from the client's address or the device's region; when it
    // knows neither, the player's country is unknown and no flag is shown.
    const std::string country = FirstCountry(profile);
    ArchiveData::GetInstance().SetSelfCountryCode(country.empty() ? BackendPlayerInfo::kUnknownCountry : country);
    Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);

    const std::string name = profile.displayName.value_or("");
    // A usable name has at least four characters and is not just the player id. "Bob" has three,
    // so it is replaced by a generated name such as "Player4821".
    if (sf::utf8::Length(name) >= kMinProfileNameLength && name != profile.playerId) {
        SetSelfName(name);
        return;
    }
    const int r = Draw(kGeneratedNameLow, kGeneratedNameHigh);
    // The number has four digits, so the result is ten characters long and passes normalisation
    // unchanged. isMust sends it even if it equals the current name, and the avatar index is
    // uploaded along with it.
    UpdateDisplayName(kGeneratedNamePrefix + std::to_string(r), true);
    GetHeadIconIndex(true);
}

// Keeps the field, the archive and the listeners in step. It sends nothing to the backend, so the
// answer to a name update can come through here without starting another update.
void BackendManager::SetSelfName(const std::string& name) {
    selfDisPlayName = name;
    ArchiveData::GetInstance().SetSelfName(name);
    Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);
}

std::string BackendManager::NormalisedDisplayName(const std::string& name) {
    const std::size_t length = sf::utf8::Length(name);
    // Tested before the short-name rule, which would otherwise turn an empty name into three
    // spaces. By that next rule "Al" becomes five characters long.
    if (length == 0) return kEmptyName;
    if (length <= kShortNameLength) return name + kShortNamePadding;
    if (length > kMaxNameLength) return sf::utf8::Prefix(name, kMaxNameLength);
    return name;
}

// The name is compared as given, before normalisation, and an unchanged one is skipped unless
// isMust is set.
void BackendManager::UpdateDisplayName(const std::string& name, bool isMust) {
    if (name == selfDisPlayName && !isMust) return;
    const std::string stored = NormalisedDisplayName(name);
    // Applied before the request, so the new name holds offline and after a failed update. A
    // successful answer then replaces it with the name the backend returned.
    SetSelfName(stored);
    BackendClient* client = Client();
    if (!client) return;
    client->UpdateUserTitleDisplayName(stored, Guarded<std::string>(this, [](BackendManager& m,
                                                                             const Outcome<std::string>& out) {
        if (out.ok()) m.SetSelfName(*out.value);
        else BackendFailedCallBack("Display name update failed:", out.error);
    }));
}

int BackendManager::GetHeadIconIndex(bool isUpdateNum) {
    headIconIndex = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
    // Avatar indices start at 1, so anything lower means none has been chosen. A newly drawn index
    // is uploaded whatever isUpdateNum says; an existing one only when it is true.
    if (headIconIndex < 1) {
        // Counted without decoding them: this runs when the profile answers, often mid-level.
        const int pictures = ResourceManager::GetInstance().HeadSpriteCount();
        // With no pictures the range becomes 1 to 1 and the draw gives 1, instead of an invalid
        // range of 1 to 0.
        headIconIndex = Draw(1, std::max(pictures, 1));
        ChangeHeadIconIndex(headIconIndex);
    } else if (isUpdateNum) {
        ChangeHeadIconIndex(headIconIndex);
    }
    return headIconIndex;
}

// Before the login the upload is skipped, but the archive still takes the index and listeners are
// still told.
void BackendManager::ChangeHeadIconIndex(int index) {
    UpdateUserPublisherData_Client(kHeadSpriteIndexKey, std::to_string(index));
    ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index);
    Bus().TriggerEvent(EventStringEnum::OnSelfInfoChanged);
}

// ---- publisher data and the cloud record ----------------------------------------------------

void BackendManager::GetSelfPlubishData() {
    ClientGetUserPublisherData(BackendId(), [this](bool ok, const TextMap* data) {
        if (!ok) return;  // the cloud save stays off for this run
        // Set only after a successful read, and before the record is handed on, so code run from
        // DealBackendSavedData already sees it.
        isFirstDownDownData = true;
        GamePlayData::DealBackendSavedData(data);
    });
}

void BackendManager::ClientGetUserPublisherData(const std::string& backendId,
                                                std::function<void(bool, const TextMap*)> callBack) {
    BackendClient* client = Client();
    if (!client) return;
    client->GetUserPublisherData(backendId, Guarded<TextMap>(this, [callBack](BackendManager&,
                                                                              const Outcome<TextMap>& out) {
        if (!out.ok()) BackendFailedCallBack(kPublisherDataReadErrorLog, out.error);
        // The data pointer is null exactly when ok is false, and it leads into the answer, so it
        // should not be kept after the callback.
        if (callBack) callBack(out.ok(), out.ok() ? &*out.value : nullptr);
    }));
}

void BackendManager::UpdateUserPublisherData_Client(const std::string& key, const std::string& value) {
    if (!Client() || !isLoginedBackend) return;
    // The first write of a key creates its entry, idle and with nothing waiting. If A, B and C are
    // then saved in quick succession, A goes out, B waits and C replaces B; when A is answered C
    // is sent, and B never is.
    KeyWrite& write = publisherWrites_[key];
    if (write.inFlight) {
        write.waiting = value;
        return;
    }
    SendPublisherData(key, value);
}

void BackendManager::SendPublisherData(const std::string& key, const std::string& value) {
    BackendClient* client = Client();
    if (!client) return;
    publisherWrites_[key].inFlight = true;
    client->UpdateUserPublisherData(key, value, Guarded<Done>(this, [key](BackendManager& self, const Outcome<Done>& out) {
        if (out.ok()) sf::log::Info(kPublisherDataWrittenLog);
        else BackendFailedCallBack(kPublisherDataWriteErrorLog, out.error);
        KeyWrite& write = self.publisherWrites_[key];
        // Cleared after a failure too, so one failed write does not block its key. The failed
        // value is not sent again; only a waiting one follows.
        write.inFlight = false;
        if (!write.waiting) return;
        const std::string next = std::move(*write.waiting);
        // Moving the string out leaves the optional still holding a value. Without the reset, the
        // next answer would take that leftover for another waiting save and send it.
        write.waiting.reset();
        self.SendPublisherData(key, next);
    }));
}

// ---- title data -----------------------------------------------------------------------------

void BackendManager::LoadTitleData() {
    BackendClient* client = Client();
    if (!client) return;
    client->GetTitleData(TitleDataKeys(), Guarded<TextMap>(this, [](BackendManager& m, const Outcome<TextMap>& out) {
        if (out.ok()) m.GetTitleDataResult(*out.value);
        else BackendFailedCallBack(kTitleDataErrorLog, out.error);
    }));
}

void BackendManager::GetTitleDataResult(const TextMap& data) {
    // Each key stands alone: a list that is dropped does not keep the other from being applied.
    for (const auto& [key, value] : data) ApplyPromotion(key, value);
}

// The ad-percentage, first-country and native-ad keys are read but steer nothing.
void BackendManager::ApplyPromotion(const std::string& key, const std::string& value) {
    const bool highly = key == kHighlyPromotionKey;
    if (!highly && key != kCommonPromotionKey) return;
    std::string why;
    std::optional<PromotionMessages> list = TitleDataReader::ReadPromotionMessages(value, highly, &why);
    // The text is parsed before any state changes, so a bad list leaves the earlier list, its text
    // and the promotion as they were.
    if (!list) {
        sf::log::Warning("Title data " + key + " is dropped: " + why);
        return;
    }
    PromotionGameManager& promotion = PromotionGameManager::Create();
    // Set ahead of both ApplyJsonData calls, so the icon source is in place when the promotion
    // receives its data.
    promotion.SetIconSource(ContentIconSource());
    if (!highly) {
        commonPromotionMessages = std::move(list);
        commonPromotionText = value;
        promotion.ApplyJsonData(false, value);
        return;
    }
    // Both settings are taken from the list here because it is moved away below. The start flag is
    // passed on only if a LoadingOnces exists at this moment.
    showInterval = list->showInterval;
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) once->isFirstAppShowHighRecommented = list->isStartRecommented;
    isHighlyRecommentedDataAlreadyDownload = true;
    highlyPromotionMessages = std::move(list);
    highlyPromotionText = value;
    promotion.ApplyJsonData(true, value);
    // Raised last, when the flag, the list, its text and the promotion are all up to date for the
    // listeners.
    Bus().TriggerEvent(EventStringEnum::OnHighlyRecommentedDataDownload);
}
