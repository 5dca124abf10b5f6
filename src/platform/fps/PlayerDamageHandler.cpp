/*
 * While enabled, it answers the hub's Health from currentHealth and passes writes to SetHealth,
 * whereas Dead is a stored copy, refreshed on enable and set on death.
 */
#include "platform/fps/PlayerDamageHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sf::fps {

void PlayerDamageHandler::OnEnable() {
    hub_ = &PlayerEventHandler::Of(*gameObject());
    hub_->Health.Bind(this, [this] { return currentHealth; }, [this](const float& h) { SetHealth(h); });
    hub_->Dead.Set(IsDead());
}

void PlayerDamageHandler::OnDisable() {
    if (hub_) hub_->Health.Unbind(this);
}

void PlayerDamageHandler::Damage(const DamageRecord& record) {
    if (IsDead() || !IsActiveAndEnabled()) return;
    DamageHandler::Damage(record);
    // Asked again because the base call may have just killed the player.
    if (!IsDead()) onHurt.Call(*this, record);
}

void PlayerDamageHandler::Die(const DamageRecord& lastHit) {
    if (hub_) {
        hub_->StopAll();
        hub_->Dead.Set(true);
    }
    DamageHandler::Die(lastHit);
}

}  // namespace sf::fps
