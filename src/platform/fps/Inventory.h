#pragma once
// What the player carries: items with amounts, named by their display names (every weapon is
// an item, and its display name is the weapon's name everywhere), and ammunition units by type
// name ("PistolBullet", "RifleBullet", ..., "Grenade"). An item added with amount 0 is known
// but not held. Listeners hear every change with the new count.
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/fps/HookList.h"

namespace sf::fps {

inline constexpr const char* kGrenadeUnit = "Grenade";

class Inventory : public Component {
public:
    // Adds `amount` (may be 0, never negative); false for a negative amount.
    bool AddItem(const std::string& itemName, int amount = 1);
    // Removes up to `amount`; false when the item is not held.
    bool RemoveItem(const std::string& itemName, int amount = 1);
    bool HasItem(const std::string& itemName) const { return GetItemCount(itemName) >= 1; }
    bool KnowsItem(const std::string& itemName) const { return items_.contains(itemName); }
    int GetItemCount(const std::string& itemName) const;

    // Units up to the type's capacity (unlimited unless set); false when nothing fitted.
    bool AddUnits(const std::string& unitType, int amount);
    // Takes up to `amount` and answers how many were taken.
    int RemoveUnits(const std::string& unitType, int amount);
    int GetUnitCount(const std::string& unitType) const;
    // A negative capacity means no limit.
    void SetUnitCapacity(const std::string& unitType, int capacity);

    void Clear();

    HookList<const std::string&, int> onItemChanged;
    HookList<const std::string&, int> onUnitsChanged;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, int> items_;
    std::map<std::string, int> units_;
    std::map<std::string, int> capacity_;
};

}  // namespace sf::fps
