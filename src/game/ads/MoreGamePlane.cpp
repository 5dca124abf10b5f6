/*
 * Fills a grid with one row per promoted game when the window is enabled, and again on each icon
 * event until it is disabled. RefreshItems sorts its own copy of the list, hides the existing rows
 * and then reuses them by index through RowAt, which creates those still lacking. Rows are hidden
 * rather than destroyed, so the row list only grows.
 */
#include "game/ads/MoreGamePlane.h"

#include <algorithm>

#include "game/ads/MoreGameItem.h"
#include "game/ads/PromotionGameManager.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
}  // namespace

void MoreGamePlane::Awake() {
    FramedWindow::Awake();
    grid_ = GameUtility::FindDeepChild<sf::RectTransform>(transform(), kGrid);
    if (sf::Transform* loading = GameUtility::FindDeepChild(transform(), kLoadingImage)) loading_ = loading->gameObject();
}

// An empty list is built from the stored or packaged text first; icons that arrive later
// refresh the rows.
void MoreGamePlane::OnEnable() {
    if (sf::GameObject* loading = loading_.Get()) loading->SetActive(true);
    PromotionGameManager& manager = PromotionGameManager::Create();
    if (manager.CommonPromotionGameInfoList().empty()) manager.LocalLoadJsonData();
    Bus().AddEventListener(EventStringEnum::OnCommonRecommentedIconChanged, EventCallback<>(this, &MoreGamePlane::RefreshItems));
    RefreshItems();
}

void MoreGamePlane::OnDisable() {
    // Must name the same object and method as the registration in OnEnable.
    Bus().RemoveEventListener(EventStringEnum::OnCommonRecommentedIconChanged,
                              EventCallback<>(this, &MoreGamePlane::RefreshItems));
}

// RefreshItems asks for indexes upwards from 0, so a new index equals the current size and one
// append is enough. Index 2 creates "MoreGameItem3". Null makes the caller stop adding rows.
MoreGameItem* MoreGamePlane::RowAt(std::size_t index) {
    if (index < rows_.size()) return rows_[index].Get();
    auto prefab = sf::Resources::Load<sf::Prefab>(kItemTemplate);
    sf::RectTransform* grid = grid_.Get();
    if (!prefab || !grid) {
        sf::log::Error("MoreGamePlane: no row template or grid");
        return nullptr;
    }
    sf::GameObject* row = sf::Instantiate(*prefab, grid->transform());
    row->SetName(kRowPrefix + std::to_string(index + 1));
    row->transform().SetLocalScale(sf::Vector3(1, 1, 1));
    row->transform().SetLocalPosition(sf::Vector3(0, 0, 0));
    auto* item = row->GetComponent<MoreGameItem>();
    if (!item) item = row->AddComponent<MoreGameItem>();
    rows_.emplace_back(item);
    return item;
}

void MoreGamePlane::RefreshItems() {
    const PromotionGameManager* manager = PromotionGameManager::instance;
    // With nothing to show, the loading hint stays on and a later icon event tries again.
    if (!manager || manager->CommonPromotionGameInfoList().empty()) return;
    auto list = manager->GetMoreGameIconListWithOutSelf();
    // Lower weights come first and equal ones keep their order: weights 5, 1, 5 give 1, then the
    // first 5, then the second.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.showWeight < b.showWeight; });
    for (auto& row : rows_)
        if (MoreGameItem* item = row.Get()) item->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        MoreGameItem* item = RowAt(i);
        if (!item) break;
        item->gameObject()->SetActive(true);
        item->SetInfo(list[i]);
    }
    if (sf::GameObject* loading = loading_.Get()) loading->SetActive(false);
}

std::size_t MoreGamePlane::VisibleRows() const {
    return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
        return row.Get() && row.Get()->gameObject()->ActiveSelf();
    }));
}
