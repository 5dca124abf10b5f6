/*
 * Counts the rounds in a clip and times its refill. Update asks the hub to start Reload when the
 * clip is empty; the weapon handler's start hook then calls BeginReload, and when the time is up
 * FinishReload moves units over and stops the activity.
 */
#include "platform/fps/Reloader.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Weapon.h"

namespace sf::fps {

void Reloader::Load(const Fields& f) {
    f.Get("clipSize", clipSize);
    f.Get("loaded", loaded);
    f.Get("reloadTime", reloadTime);
    f.Get("reloadSound", reloadSound);
    f.Get("autoReload", autoReload);
}

void Reloader::Awake() {
    // With a clip size of 10, loaded values of -1 or 12 become 10, while 0 stays an empty clip.
    if (loaded < 0 || loaded > clipSize) loaded = clipSize;
    reloadClip_ = LoadClip(reloadSound);
}

void Reloader::OnEnable() {
    FpsSoundComponent::OnEnable();
    weapon_ = GetComponent<Weapon>();
    inventory_ = gameObject()->GetComponentInParent<Inventory>();
    hub_ = gameObject()->GetComponentInParent<PlayerEventHandler>();
}

int Reloader::SpareUnits() const {
    if (!inventory_ || !weapon_ || weapon_->unitType.empty()) return 0;
    return inventory_->GetUnitCount(weapon_->unitType);
}

bool Reloader::CanReload() const { return !reloading_ && loaded < clipSize && SpareUnits() > 0; }

bool Reloader::TakeRound() {
    if (loaded < 1) return false;
    --loaded;
    return true;
}

void Reloader::BeginReload() {
    reloading_ = true;
    reloadEnd_ = Time::time() + reloadTime;
    PlayOnce(reloadClip_);
}

void Reloader::Update() {
    if (!hub_ || !weapon_ || !weapon_->IsReady()) return;
    if (reloading_) {
        if (Time::time() >= reloadEnd_) FinishReload();
        return;
    }
    if (autoReload && loaded == 0 && SpareUnits() > 0) hub_->Reload.TryStart();
}

void Reloader::FinishReload() {
    reloading_ = false;
    // With clipSize 10, 3 loaded and 4 units left, it asks for 7, gets 4 and ends at 7.
    if (inventory_ && weapon_) loaded += inventory_->RemoveUnits(weapon_->unitType, clipSize - loaded);
    hub_->Reload.Stop();
}

}  // namespace sf::fps
