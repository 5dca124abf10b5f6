#pragma once
// The in-level weapon choice: while it is open it lists the weapons the player can take up
// right now, one entry each; a tap on an entry switches to it, a tap on the panel's own
// background closes it. On the touch controls it opens from the weapon button; on the desktop
// while Q is held or the mouse wheel turns (see WeaponChooseKeys).
#include <memory>
#include <string>
#include <vector>

#include "game/session/WeaponItem.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"

class WeaponChooseItemInGame;

class WeaponChooseInGame : public sf::Component, public sf::IPointerDownHandler {
public:
    static constexpr const char* kOwnedGridName = "GridLayOutGroup";
    static constexpr const char* kUnownedGridName = "GridLayOutGroup_Unowned";
    static constexpr const char* kEntryNamePrefix = "WeaponChooseItem_";

    static sf::Ref<WeaponChooseInGame> instance;

    sf::Ref<sf::Transform> ownedGrid;
    sf::Ref<sf::Transform> unownedGrid;
    std::shared_ptr<sf::Prefab> entryTemplate;
    std::vector<WeaponItem> weapons;
    std::vector<sf::Ref<WeaponChooseItemInGame>> items;
    std::vector<WeaponItem> availableList;
    std::vector<WeaponItem> unavailableList;

    void UpdateWeaponListInfos();
    void HideChoosePlane();
    void OnPointerDown(sf::PointerEventData& eventData) override;

    // The entries shown now, in order.
    std::vector<WeaponChooseItemInGame*> ShownItems() const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateItems();
};
