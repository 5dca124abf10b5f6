#pragma once
// Health of a damageable object (a crate, a barrel, the player). Damage lowers it; at 0 the
// object dies once. Objects other than the player are removed on death unless told otherwise,
// optionally leaving a template (debris, an explosion) behind.
#include <string>

#include "platform/engine/Component.h"
#include "platform/fps/DamageRecord.h"
#include "platform/fps/HookList.h"

namespace sf::fps {

class DamageHandler : public Component {
public:
    float maxHealth = 100.0f;
    float currentHealth = 100.0f;
    bool removeOnDeath = true;
    std::string deathSpawnTemplate;  // created where the object died; empty for none

    // Ignored once dead, and while the handler is disabled or its object inactive.
    virtual void Damage(const DamageRecord& record);
    bool IsDead() const { return dead_; }
    float Health() const { return currentHealth; }
    void SetHealth(float health);

    // Every hit that landed, then every death.
    HookList<DamageHandler&, const DamageRecord&> onDamaged;
    HookList<DamageHandler&> onDeath;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    virtual void Die(const DamageRecord& lastHit);

private:
    bool dead_ = false;
};

}  // namespace sf::fps
