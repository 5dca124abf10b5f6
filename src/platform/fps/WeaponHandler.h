#pragma once
// The player's weapons (on "Player"). Weapons are the Weapon objects under the first-person
// camera, in child order; the one wielded is shown, the others hidden. A weapon can be wielded
// only while the inventory holds its item (amount >= 1). Nothing is wielded until the level
// start gives the player weapons: at its first frame the handler runs GiveWeapons(), which by
// default calls the onLevelStart hook (the game hands out the owned, last-used and trial
// weapons and the grenades there). While nothing is wielded, the first weapon item that
// arrives is taken out.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/fps/HookList.h"

namespace sf::fps {

class Inventory;
class PlayerEventHandler;
class Weapon;

class WeaponHandler : public Component {
public:
    static inline std::function<void(WeaponHandler&)> onLevelStart;

    // Wields the weapon whose item has this display name; false when there is none or the
    // inventory does not hold it.
    bool Wield(const std::string& displayName);
    bool WieldIndex(int index);  // 0-based position in Weapons()
    bool WieldNext();
    bool WieldPrevious();
    // Puts the weapon away; nothing is wielded.
    void Clear();
    // Throws one grenade with the grenade weapon (unit type "Grenade"), without switching.
    bool ThrowGrenade();

    bool CanWield(const Weapon& weapon) const;
    Weapon* Current() const;
    // 1-based position of the wielded weapon, 0 for none.
    int CurrentIndex() const { return current_ + 1; }
    std::string CurrentName() const;
    int CurrentLoaded() const;
    int CurrentSpare() const;
    // 0..1 while taking the weapon out; 1 once ready (and when nothing is wielded).
    float SwitchProgress() const;
    bool IsSwitching() const { return SwitchProgress() < 1.0f; }

    const std::vector<Weapon*>& Weapons() const { return weapons_; }
    Weapon* FindWeapon(const std::string& displayName) const;
    Inventory* inventory() const { return inventory_; }
    PlayerEventHandler* hub() const { return hub_; }

    // Gathers the weapons again (after weapons were added under the camera).
    void RefreshWeapons();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Hands out the level's starting weapons; by default runs onLevelStart.
    virtual void GiveWeapons();

private:
    bool Step(int direction);
    void OnItemChanged(const std::string& item, int count);
    void Bind();
    void Unbind();

    std::vector<Weapon*> weapons_;
    int current_ = -1;
    Inventory* inventory_ = nullptr;
    PlayerEventHandler* hub_ = nullptr;
    HookToken itemToken_ = 0, attackCondition_ = 0, reloadCondition_ = 0, reloadStart_ = 0, reloadStop_ = 0,
              zoomStart_ = 0;
    bool levelStarted_ = false;
};

}  // namespace sf::fps
