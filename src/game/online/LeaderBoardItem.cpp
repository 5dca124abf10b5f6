/*
 * Draws one leaderboard row from a player's info and the place the window gives it. Init stores
 * both and calls UpdateBackendInfo, which writes the texts and pictures. Between OnEnable and
 * OnDisable the row also listens for player-info and avatar events, and takes only those that
 * carry its own player's backend id.
 */
#include "game/online/LeaderBoardItem.h"

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/online/CountryFlag.h"
#include "game/foundation/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
}

void LeaderBoardItem::Awake() {
    rank_ = GameUtility::FindDeepChild<sf::Text>(transform(), kRankText);
    name_ = GameUtility::FindDeepChild<sf::Text>(transform(), kNameText);
    value_ = GameUtility::FindDeepChild<sf::Text>(transform(), kValueText);
    medal_ = GameUtility::FindDeepChild<sf::Image>(transform(), kMedalImage);
    head_ = GameUtility::FindDeepChild<sf::Image>(transform(), kHeadImage);
    country_ = GameUtility::FindDeepChild<sf::Image>(transform(), kCountryImage);
}

void LeaderBoardItem::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnLeaderboardPlayerInfoChanged,
                           EventCallback<BackendPlayerInfoPtr>(this, &LeaderBoardItem::OnPlayerInfoChanged));
    Bus().AddEventListener(EventStringEnum::OnBackendHeadDownloadSuccess,
                           EventCallback<std::string, int>(this, &LeaderBoardItem::OnHeadDownloadSuccess));
}

void LeaderBoardItem::OnDisable() {
    Bus().RemoveEventListener(EventStringEnum::OnLeaderboardPlayerInfoChanged,
                              EventCallback<BackendPlayerInfoPtr>(this, &LeaderBoardItem::OnPlayerInfoChanged));
    Bus().RemoveEventListener(EventStringEnum::OnBackendHeadDownloadSuccess,
                              EventCallback<std::string, int>(this, &LeaderBoardItem::OnHeadDownloadSuccess));
}

void LeaderBoardItem::Init(BackendPlayerInfoPtr pfpi, int _rank) {
    _backendPlayerInfo = std::move(pfpi);
    _itemRank = _rank;
    UpdateBackendInfo();
}

// Empties the three texts only. The pictures and the stored player info stay until the next Init
// replaces them.
void LeaderBoardItem::Clear() {
    for (const auto& text : {rank_, name_, value_})
        if (sf::Text* t = text.Get()) t->text.clear();
}

void LeaderBoardItem::UpdateBackendInfo() {
    const ResourceManager& resources = ResourceManager::GetInstance();
    if (sf::Image* medal = medal_.Get()) {
        // Places 1 to 3 get a medal picture. Place 4 hides the medal object, which matters because
        // a reused row may have shown a medal before.
        const bool medalled = _itemRank >= 1 && _itemRank <= kMedalRanks;
        if (medalled) medal->SetSprite(resources.GetLeaderBoardRankIMg(_itemRank));
        medal->gameObject()->SetActive(medalled);
    }
    if (sf::Text* rank = rank_.Get()) rank->text = std::to_string(_itemRank);
    // Without player info only the medal and the place are drawn; the other parts keep what they
    // had.
    if (!_backendPlayerInfo) return;
    if (sf::Text* name = name_.Get()) name->text = _backendPlayerInfo->displayName;
    if (sf::Text* value = value_.Get()) value->text = std::to_string(_backendPlayerInfo->maxRankItemCount);
    if (sf::Image* head = head_.Get()) head->SetSprite(resources.GetHeadSprite(_backendPlayerInfo->displayHeadIndex));
    ShowCountryFlag(country_.Get(), _backendPlayerInfo->countryCode);
}

void LeaderBoardItem::OnPlayerInfoChanged(BackendPlayerInfoPtr info) {
    // The event reaches every listening row, so a row drops news about other players, and empty
    // news too.
    if (!info || !_backendPlayerInfo || info->backendId != _backendPlayerInfo->backendId) return;
    // The place is kept: only the player's data is replaced, and the whole row is drawn again from
    // it.
    _backendPlayerInfo = std::move(info);
    UpdateBackendInfo();
}

void LeaderBoardItem::OnHeadDownloadSuccess(std::string backendId, int index) {
    if (!_backendPlayerInfo || backendId != _backendPlayerInfo->backendId) return;
    // Changes the picture alone. The stored info is not updated, so a later full redraw goes by
    // its displayHeadIndex again.
    if (sf::Image* head = head_.Get()) head->SetSprite(ResourceManager::GetInstance().GetHeadSprite(index));
}
