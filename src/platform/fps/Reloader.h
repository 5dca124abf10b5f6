#pragma once
// The magazine of a firearm (on a Weapon's object): rounds loaded out of a clip size, refilled
// from the player's inventory units of the weapon's unit type. A reload runs while the player's
// Reload activity is active, takes reloadTime, then takes from the inventory only the units it
// needs (fewer when fewer are left). An empty clip reloads by itself while units remain.
#include <string>

#include "platform/fps/FpsSoundComponent.h"

namespace sf::fps {

class Inventory;
class PlayerEventHandler;
class Weapon;

class Reloader : public FpsSoundComponent {
public:
    int clipSize = 10;
    int loaded = -1;  // rounds in the clip; -1 in a template means a full clip
    float reloadTime = 1.5f;
    std::string reloadSound;
    bool autoReload = true;

    // Units of this weapon's type left in the inventory.
    int SpareUnits() const;
    bool CanReload() const;
    bool IsReloading() const { return reloading_; }
    // Takes one round for a shot; false when the clip is empty.
    bool TakeRound();

    // Used by the weapon handler when the Reload activity starts and stops.
    void BeginReload();
    void CancelReload() { reloading_ = false; }

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FinishReload();

    Weapon* weapon_ = nullptr;
    Inventory* inventory_ = nullptr;
    PlayerEventHandler* hub_ = nullptr;
    std::shared_ptr<AudioClip> reloadClip_;
    bool reloading_ = false;
    float reloadEnd_ = 0.0f;
};

}  // namespace sf::fps
