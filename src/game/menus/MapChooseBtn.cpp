/*
 * Links a map button to the event bus so that the buttons together act as a single choice. A click
 * changes nothing locally: it broadcasts the button's map name, each enabled button compares that
 * name with its own, and the one that matches answers with OnChooseMap, carrying name, index and
 * lock state. An unlock event runs the same lock check again, so the selected button also
 * announces itself anew then.
 */
#include "game/menus/MapChooseBtn.h"

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

sf::GameObject* Child(sf::Transform* root, const char* name) {
    sf::Transform* found = GameUtility::FindDeepChild(root, name);
    return found ? found->gameObject() : nullptr;
}
}  // namespace

void MapChooseBtn::Load(const sf::Fields& f) { f.Get("mapIndex", mapIndex); }

void MapChooseBtn::Awake() {
    mapNameImage_ = Child(transform(), kMapNameImage);
    selectedImage_ = Child(transform(), kSelectedImage);
    lockedImage_ = Child(transform(), kLockedImage);
    button_ = GetComponent<sf::Button>();
    // The object's name is the key for the selection events and for the archived choice, so
    // renaming the object in the scene breaks the match with names already saved.
    mapName = gameObject()->Name();
    menus::OnClick(button_.Get(), this, "MapChooseBtn.OnClick", [this] { OnClick(); });
}

void MapChooseBtn::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnSelectedMapChanged,
                           EventCallback<std::string>(this, &MapChooseBtn::OnSelectedMapChanged));
    Bus().AddEventListener(EventStringEnum::OnUnlockMapByMoney, EventCallback<>(this, &MapChooseBtn::OnUnlockMapByCost));
}

void MapChooseBtn::OnDisable() {
    Bus().RemoveEventListener(EventStringEnum::OnSelectedMapChanged,
                              EventCallback<std::string>(this, &MapChooseBtn::OnSelectedMapChanged));
    Bus().RemoveEventListener(EventStringEnum::OnUnlockMapByMoney, EventCallback<>(this, &MapChooseBtn::OnUnlockMapByCost));
}

void MapChooseBtn::OnClick() { Bus().TriggerEvent(EventStringEnum::OnSelectedMapChanged, mapName); }

void MapChooseBtn::OnSelectedMapChanged(const std::string& selectedName) {
    // isSelected has to be settled before EvaluateLock, which reads it to decide whether this
    // button sends OnChooseMap.
    isSelected = selectedName == mapName;
    if (sf::GameObject* selected = selectedImage_.Get()) selected->SetActive(isSelected);
    EvaluateLock();
}

void MapChooseBtn::EvaluateLock() {
    isLocked = GameConst::GetInstance().CheckIsLocked(mapIndex);
    if (sf::GameObject* name = mapNameImage_.Get()) name->SetActive(!isLocked);
    if (sf::GameObject* locked = lockedImage_.Get()) locked->SetActive(isLocked);
    if (isSelected) Bus().TriggerEvent(EventStringEnum::OnChooseMap, mapName, mapIndex, isLocked);
}
