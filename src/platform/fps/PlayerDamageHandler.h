#pragma once
// The player's health. It publishes Health and Dead on the player's hub; death stops every
// activity and the controller (which reads Dead). The player is never removed on death, and a
// fall or hazard hurts like anything else.
#include "platform/fps/DamageHandler.h"
#include "platform/fps/HookList.h"

namespace sf::fps {

class PlayerEventHandler;

class PlayerDamageHandler : public DamageHandler {
public:
    PlayerDamageHandler() { removeOnDeath = false; }

    void Damage(const DamageRecord& record) override;

    // Called each time a hit lands on the player and leaves the player alive (the hurt
    // overlay of the heads-up display, the game's own reactions).
    static inline HookList<PlayerDamageHandler&, const DamageRecord&> onHurt;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Die(const DamageRecord& lastHit) override;

private:
    PlayerEventHandler* hub_ = nullptr;
};

}  // namespace sf::fps
