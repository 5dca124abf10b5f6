/*
 * Keeps a coin label in step with the archive's balance. Start writes the balance at once; later
 * the money event starts a coroutine that advances a CountUp once a frame and writes its number.
 * counting_ holds that coroutine's handle, with 0 for none.
 */
#include "game/hud/AssetCoin.h"

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/hud/CountUp.h"
#include "game/hud/PanelParts.h"
#include "game/menus/MapChoosePlane.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace {
EventCallback<int> MoneyCallback(AssetCoin* self) {
    // Adding and removing each build a fresh callback, so the owner and key must stay the same in
    // both.
    return EventCallback<int>(self, AssetCoin::kListenerKey, [self](int before) { self->OnMoneyChanged(before); });
}
}  // namespace

void AssetCoin::Awake() {
    num_ = panel::Part<sf::Text>(transform(), kNumName);
    add_ = panel::Part<sf::Button>(transform(), kAddName);
    if (sf::Button* add = add_.Get()) add->onClick.AddListener(this, kListenerKey, [this] { OnClickAdd(); });
}

void AssetCoin::Start() {
    shown_ = ArchiveData::GetInstance().GetPlayerMoney();
    if (num_) num_->SetText(std::to_string(shown_));
}

void AssetCoin::OnEnable() {
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(EventStringEnum::OnMoneyNumChanged,
                                                                             MoneyCallback(this));
}

void AssetCoin::OnDisable() {
    EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(EventStringEnum::OnMoneyNumChanged,
                                                                                MoneyCallback(this));
    counting_ = 0;
}

void AssetCoin::OnMoneyChanged(int before) {
    // The earlier count is stopped so that two coroutines do not write the label in turn.
    if (counting_ != 0) StopCoroutine(counting_);
    counting_ = StartCoroutine(CountTo(before, ArchiveData::GetInstance().GetPlayerMoney()));
}

sf::Routine AssetCoin::CountTo(int from, int to) {
    CountUp count(from, to);
    // The label is tested again after every wait, as it may have gone in between.
    while (num_ && count.Advance()) {
        num_->SetText(std::to_string(count.Shown()));
        co_await sf::NextFrame();
    }
    // Shown() keeps giving the earlier number until the count ends.
    shown_ = count.Shown();
    counting_ = 0;
}

void AssetCoin::OnClickAdd() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
    if (MapChoosePlane* lobby = MapChoosePlane::Instance.Get()) lobby->OnClickShopBtn();
    MirelAdsManager::GetInstance()->ShowNative();
}
