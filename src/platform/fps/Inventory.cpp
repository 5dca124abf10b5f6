/*
 * Counts items and ammunition units by name and, while enabled, takes additions through the
 * player's event hub. The methods that add or remove store the new count first and then report it
 * to the listener lists, whereas Load and Clear change the maps without telling listeners. Removal
 * stops at zero and leaves the entry in its map, so an item that is used up is still known.
 */
#include "platform/fps/Inventory.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sf::fps {

void Inventory::Load(const Fields& f) {
    // Starting stock from a template: "items": [{"name": "Knife", "amount": 1}], "units" likewise.
    for (const Fields& item : f.List("items")) items_[item.String("name")] += std::max(0, item.Int("amount", 1));
    // A name listed twice adds up and a negative amount counts as 0. Starting units are not held
    // to the capacity that AddUnits applies.
    for (const Fields& unit : f.List("units")) units_[unit.String("name")] += std::max(0, unit.Int("amount", 0));
}

void Inventory::OnEnable() {
    auto& hub = PlayerEventHandler::Of(*gameObject());
    hub.AddItem.Bind(this, [this](const std::string& name, int amount) { return AddItem(name, amount); });
    hub.AddAmmo.Bind(this, [this](const std::string& type, int amount) { return AddUnits(type, amount); });
}

void Inventory::OnDisable() {
    if (auto* hub = gameObject()->GetComponent<PlayerEventHandler>()) {
        hub->AddItem.Unbind(this);
        hub->AddAmmo.Unbind(this);
    }
}

bool Inventory::AddItem(const std::string& itemName, int amount) {
    if (amount < 0 || itemName.empty()) return false;
    int& count = items_[itemName];
    count += amount;
    onItemChanged.Call(itemName, count);
    return true;
}

bool Inventory::RemoveItem(const std::string& itemName, int amount) {
    auto it = items_.find(itemName);
    if (it == items_.end() || it->second < 1 || amount < 1) return false;
    // Asking for more than is held takes what is there: 3 held and 5 removed leaves 0, and the
    // answer is still true.
    it->second = std::max(0, it->second - amount);
    onItemChanged.Call(itemName, it->second);
    return true;
}

int Inventory::GetItemCount(const std::string& itemName) const {
    auto it = items_.find(itemName);
    return it == items_.end() ? 0 : it->second;
}

bool Inventory::AddUnits(const std::string& unitType, int amount) {
    if (amount <= 0 || unitType.empty()) return false;
    int& count = units_[unitType];
    auto cap = capacity_.find(unitType);
    // Without a limit the room equals the amount. With capacity 30 and count 25, an amount of 10
    // adds only 5; a count already above the capacity gives room 0 instead of a negative number.
    int room = cap == capacity_.end() || cap->second < 0 ? amount : std::max(0, cap->second - count);
    int added = std::min(amount, room);
    if (added == 0) return false;
    count += added;
    onUnitsChanged.Call(unitType, count);
    return true;
}

int Inventory::RemoveUnits(const std::string& unitType, int amount) {
    auto it = units_.find(unitType);
    if (it == units_.end() || amount <= 0) return 0;
    int taken = std::min(amount, it->second);
    if (taken == 0) return 0;
    it->second -= taken;
    onUnitsChanged.Call(unitType, it->second);
    return taken;
}

int Inventory::GetUnitCount(const std::string& unitType) const {
    auto it = units_.find(unitType);
    return it == units_.end() ? 0 : it->second;
}

void Inventory::SetUnitCapacity(const std::string& unitType, int capacity) { capacity_[unitType] = capacity; }

void Inventory::Clear() {
    items_.clear();
    units_.clear();
}

}  // namespace sf::fps
