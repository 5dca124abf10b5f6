/*
 * Fills the in-level weapon chooser from a pool of reusable entries. Awake publishes the panel and
 * hooks a refresh callback into GameManager; each call copies the manager's weapons, splits them
 * by availability, hides the whole pool and then dresses one entry per available weapon. A press
 * on the panel itself closes it and tells the level.
 */
#include "game/hud/WeaponChooseInGame.h"

#include <algorithm>

#include "game/hud/PanelParts.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/session/GameManager.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

sf::Ref<WeaponChooseInGame> WeaponChooseInGame::instance;

void WeaponChooseInGame::Load(const sf::Fields& f) {
    if (f.Has("entryTemplate")) entryTemplate = sf::Resources::Load<sf::Prefab>(f.String("entryTemplate"));
}

void WeaponChooseInGame::Awake() {
    instance = this;
    if (sf::GameObject* grid = panel::PartObject(transform(), kOwnedGridName)) ownedGrid = &grid->transform();
    if (sf::GameObject* grid = panel::PartObject(transform(), kUnownedGridName)) unownedGrid = &grid->transform();
    // Without a grid of their own the entries hang directly under the panel.
    if (!ownedGrid) ownedGrid = transform();
    // The level's manager shows and hides the panel; the list is rebuilt each time.
    GameManager::refreshWeaponChooser = [](bool) {
        if (WeaponChooseInGame* chooser = instance.Get()) chooser->UpdateWeaponListInfos();
    };
}

void WeaponChooseInGame::OnDestroy() {
    // Only the registered panel unhooks the callback, so one that woke later keeps its refresh.
    if (instance.Get() == this) {
        instance.Reset();
        GameManager::refreshWeaponChooser = nullptr;
    }
}

void WeaponChooseInGame::UpdateWeaponListInfos() {
    WeaponManager* manager = WeaponManager::Instance.Get();
    // Without a manager the list is empty, and the refresh simply hides every entry.
    weapons = manager ? manager->weapons : std::vector<WeaponItem>{};
    availableList.clear();
    unavailableList.clear();
    for (const WeaponItem& weapon : weapons)
        (WeaponChooseItemInGame::IsAvailable(weapon) ? availableList : unavailableList).push_back(weapon);
    // Dearest first, with equal prices in the manager's order: 100, 300, 100 becomes 300 and then
    // the two at 100 as they stood. The available list is not sorted.
    std::stable_sort(unavailableList.begin(), unavailableList.end(),
                     [](const WeaponItem& a, const WeaponItem& b) { return a.price > b.price; });
    // The pool is built once, from the first refresh that has weapons and a template, and is
    // reused afterwards.
    if (items.empty()) CreateItems();
    for (const auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    // Only what can be taken up is listed.
    size_t next = 0;
    for (const WeaponItem& weapon : availableList) {
        // Guards against more available weapons than pool entries and against an entry without its
        // item component.
        if (next >= items.size() || !items[next]) break;
        WeaponChooseItemInGame* item = items[next++].Get();
        item->gameObject()->transform().SetParent(ownedGrid.Get(), false);
        // Each entry is named after its weapon, so scripts and tests can find it.
        item->gameObject()->SetName(std::string(kEntryNamePrefix) + weapon.DisplayName());
        item->gameObject()->SetActive(true);
        item->InitInfo(weapon);
    }
}

void WeaponChooseInGame::CreateItems() {
    if (!entryTemplate) {
        sf::log::Warning("WeaponChooseInGame: no entry template");
        return;
    }
    // One entry per weapon, available or not, so the pool still suffices when more of these
    // weapons become available later.
    for (size_t i = 0; i < weapons.size(); ++i) {
        sf::GameObject* entry = sf::Instantiate(*entryTemplate, ownedGrid.Get());
        if (!entry) continue;
        entry->transform().SetLocalScale(sf::Vector3(1, 1, 1));
        entry->transform().SetLocalPosition(sf::Vector3(0, 0, 0));
        items.emplace_back(entry->GetComponent<WeaponChooseItemInGame>());
    }
}

std::vector<WeaponChooseItemInGame*> WeaponChooseInGame::ShownItems() const {
    std::vector<WeaponChooseItemInGame*> shown;
    // Goes by the active flag that UpdateWeaponListInfos sets on each entry.
    for (const auto& item : items)
        if (item && item->gameObject()->ActiveSelf()) shown.push_back(item.Get());
    return shown;
}

void WeaponChooseInGame::HideChoosePlane() {
    gameObject()->SetActive(false);
    if (GameManager* level = GameManager::Instance.Get()) level->ShowWeaponChooseInGame(false);
}

void WeaponChooseInGame::OnPointerDown(sf::PointerEventData& eventData) {
    // The hit object is compared by name, so a press on nothing, or on an object named
    // differently, such as an entry named after its weapon, leaves the panel open.
    if (eventData.pointerCurrentRaycast && eventData.pointerCurrentRaycast->Name() == gameObject()->Name()) HideChoosePlane();
}
