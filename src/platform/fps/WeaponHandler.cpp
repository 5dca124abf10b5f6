/*
 * Keeps the list of weapons and the index of the one that is out, and answers the hub's weapon
 * attempts, values and start conditions from them. Requests by name, next or previous end in
 * WieldIndex, which checks Dead and the inventory, puts the old weapon away through Clear and
 * takes out the new one. Inventory changes arrive through OnItemChanged and can wield or put away
 * a weapon as well. Until RefreshWeapons has filled the list, requests to wield fail.
 */
#include "platform/fps/WeaponHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"

namespace sf::fps {

void WeaponHandler::OnEnable() {
    hub_ = &PlayerEventHandler::Of(*gameObject());
    inventory_ = gameObject()->GetOrAddComponent<Inventory>();
    Bind();
}

void WeaponHandler::OnDisable() { Unbind(); }

void WeaponHandler::Start() {
    RefreshWeapons();
    for (Weapon* w : weapons_) w->SetWielded(false);
    // Set before GiveWeapons so that a weapon item handed out by onLevelStart is wielded by
    // OnItemChanged when nothing is out; items that arrive earlier only go into the inventory.
    levelStarted_ = true;
    GiveWeapons();
}

void WeaponHandler::GiveWeapons() {
    if (onLevelStart) onLevelStart(*this);
}

void WeaponHandler::RefreshWeapons() {
    // Remembered by pointer because its index may differ in the new list; if the weapon is no
    // longer there, current_ stays -1.
    Weapon* wielded = Current();
    auto* body = GetComponent<FirstPersonController>();
    Transform* root = body && body->CameraTransform() ? body->CameraTransform() : transform();
    // Weapons put away are inactive objects, so the search has to include those.
    weapons_ = root->gameObject()->GetComponentsInChildren<Weapon>(true);
    current_ = -1;
    for (size_t i = 0; i < weapons_.size(); ++i)
        if (weapons_[i] == wielded) current_ = static_cast<int>(i);
}

void WeaponHandler::Bind() {
    hub_->SetWeaponByName.Bind(this, [this](const std::string& name) { return Wield(name); });
    hub_->SetNextWeapon.Bind(this, [this] { return WieldNext(); });
    hub_->SetPrevWeapon.Bind(this, [this] { return WieldPrevious(); });
    // Clearing cannot fail, so the attempt succeeds even when no weapon is out.
    hub_->ClearWeapon.Bind(this, [this] {
        Clear();
        return true;
    });
    hub_->ThrowGrenade.Bind(this, [this] { return ThrowGrenade(); });
    hub_->Fire.Bind(this, [this] {
        Weapon* w = Current();
        if (!w) return false;
        // Melee goes first: on a weapon that has both, the shooter is not asked here.
        if (auto* melee = w->melee()) return melee->TryStartSwing();
        return w->shooter() && w->shooter()->TryFire();
    });
    hub_->CurrentWeaponIndex.Bind(this, [this] { return CurrentIndex(); });
    hub_->CurrentWeaponName.Bind(this, [this] { return CurrentName(); });
    hub_->CurrentWeaponLoaded.Bind(this, [this] { return CurrentLoaded(); });
    hub_->CurrentWeaponSpare.Bind(this, [this] { return CurrentSpare(); });

    attackCondition_ = hub_->Attack.AddStartCondition(
        [this] { return Current() && !IsSwitching() && !hub_->Reload.Active() && !hub_->Dead.Get(); });
    reloadCondition_ = hub_->Reload.AddStartCondition([this] {
        Weapon* w = Current();
        return w && w->reloader() && w->reloader()->CanReload() && !hub_->Dead.Get();
    });
    reloadStart_ = hub_->Reload.onStart.Add([this] {
        hub_->Attack.Stop();
        if (Weapon* w = Current(); w && w->reloader()) w->reloader()->BeginReload();
    });
    reloadStop_ = hub_->Reload.onStop.Add([this] {
        // Runs after a finished reload as well as a broken-off one. FinishReload has loaded the
        // units by then, so this matters only for the broken-off one, which leaves the inventory
        // untouched.
        if (Weapon* w = Current(); w && w->reloader()) w->reloader()->CancelReload();
    });
    zoomStart_ = hub_->Zoom.onStart.Add([this] {
        if (auto* body = GetComponent<FirstPersonController>()) body->SetZoomOverride(Current() ? Current()->zoomFieldOfView : 0.0f);
    });
    itemToken_ = inventory_->onItemChanged.Add([this](const std::string& item, int count) { OnItemChanged(item, count); });
}

// The callbacks added in Bind capture this, so each needs its counterpart here; one left behind
// would still be called after the handler is disabled.
void WeaponHandler::Unbind() {
    if (!hub_) return;
    for (auto* a : {&hub_->SetNextWeapon, &hub_->SetPrevWeapon, &hub_->ClearWeapon, &hub_->ThrowGrenade, &hub_->Fire})
        a->Unbind(this);
    // Kept out of the loop because it takes a string and so has another type than the Attempt<>
    // entries there.
    hub_->SetWeaponByName.Unbind(this);
    hub_->CurrentWeaponIndex.Unbind(this);
    hub_->CurrentWeaponName.Unbind(this);
    hub_->CurrentWeaponLoaded.Unbind(this);
    hub_->CurrentWeaponSpare.Unbind(this);
    hub_->Attack.RemoveCondition(attackCondition_);
    hub_->Reload.RemoveCondition(reloadCondition_);
    hub_->Reload.onStart.Remove(reloadStart_);
    hub_->Reload.onStop.Remove(reloadStop_);
    hub_->Zoom.onStart.Remove(zoomStart_);
    if (inventory_) inventory_->onItemChanged.Remove(itemToken_);
}

bool WeaponHandler::CanWield(const Weapon& weapon) const {
    return inventory_ && !weapon.itemName.empty() && inventory_->HasItem(weapon.itemName);
}

Weapon* WeaponHandler::FindWeapon(const std::string& displayName) const {
    for (Weapon* w : weapons_)
        if (w->itemName == displayName) return w;
    return nullptr;
}

bool WeaponHandler::Wield(const std::string& displayName) {
    for (size_t i = 0; i < weapons_.size(); ++i)
        if (weapons_[i]->itemName == displayName) return WieldIndex(static_cast<int>(i));
    return false;
}

bool WeaponHandler::WieldIndex(int index) {
    if (index < 0 || index >= static_cast<int>(weapons_.size())) return false;
    if (hub_->Dead.Get() || !CanWield(*weapons_[index])) return false;
    // Asking for the weapon already out succeeds without restarting its take-out time, but only
    // after the checks above, so it fails once the player is dead or the item is gone.
    if (index == current_) return true;
    // Must come before current_ changes, since Clear puts away whatever current_ points to and
    // then resets it to -1.
    Clear();
    current_ = index;
    weapons_[index]->SetWielded(true);
    return true;
}

void WeaponHandler::Clear() {
    hub_->Attack.Stop();
    // Stopped while current_ still names the old weapon, because the Reload stop hook cancels the
    // reload on Current(). After the reset it would find no weapon, and the old reloader would
    // carry on its reload when next taken out.
    hub_->Reload.Stop();
    hub_->Zoom.Stop();
    if (Weapon* w = Current()) w->SetWielded(false);
    current_ = -1;
}

bool WeaponHandler::WieldNext() { return Step(+1); }
bool WeaponHandler::WieldPrevious() { return Step(-1); }

// Walks the list from the wielded weapon in one direction, wrapping around, to the next weapon
// the player holds.
bool WeaponHandler::Step(int direction) {
    const int n = static_cast<int>(weapons_.size());
    if (n == 0) return false;
    // With nothing out, starting at -1 makes the first step forward land on 0, and starting at 0
    // makes the first step back land on the last weapon.
    int start = current_ < 0 ? (direction > 0 ? -1 : 0) : current_;
    for (int k = 1; k <= n; ++k) {
        // The % operator keeps the sign in C++: with 4 weapons, a step back from 0 gives -1, and
        // adding 4 before the second % turns it into 3.
        int i = ((start + direction * k) % n + n) % n;
        // Having come round to the wielded weapon, the walk has found no other one held, so the
        // attempt fails and nothing changes.
        if (i == current_) return false;
        if (CanWield(*weapons_[i])) return WieldIndex(i);
    }
    return false;
}

bool WeaponHandler::ThrowGrenade() {
    if (hub_->Dead.Get() || inventory_->GetUnitCount(kGrenadeUnit) < 1) return false;
    for (Weapon* w : weapons_) {
        // The first held weapon that uses the grenade unit will do, wielded or not; if none fits,
        // the attempt fails with no unit taken.
        if (w->unitType != kGrenadeUnit || !CanWield(*w) || !w->shooter()) continue;
        inventory_->RemoveUnits(kGrenadeUnit, 1);
        // Fire skips the ready, rate and clip checks and takes no round, which is why the unit is
        // removed from the inventory just above.
        w->shooter()->Fire();
        return true;
    }
    return false;
}

void WeaponHandler::OnItemChanged(const std::string& item, int count) {
    Weapon* w = FindWeapon(item);
    if (!w) return;
    if (count < 1 && w == Current()) {
        Clear();
        // Clear has reset the index, so this searches from the start of the list and not from the
        // place of the lost weapon.
        WieldNext();
    } else if (count >= 1 && !Current() && levelStarted_) {
        // Reached only with nothing out, so picking up another weapon does not switch away from
        // the current one.
        Wield(item);
    }
}

Weapon* WeaponHandler::Current() const {
    return current_ >= 0 && current_ < static_cast<int>(weapons_.size()) ? weapons_[current_] : nullptr;
}

std::string WeaponHandler::CurrentName() const { return Current() ? Current()->itemName : std::string(); }

int WeaponHandler::CurrentLoaded() const {
    Weapon* w = Current();
    return w && w->reloader() ? w->reloader()->loaded : 0;
}

int WeaponHandler::CurrentSpare() const {
    Weapon* w = Current();
    return w && inventory_ && !w->unitType.empty() ? inventory_->GetUnitCount(w->unitType) : 0;
}

// With no weapon out it answers 1, the same as a finished take-out.
float WeaponHandler::SwitchProgress() const { return Current() ? Current()->WieldProgress() : 1.0f; }

}  // namespace sf::fps
