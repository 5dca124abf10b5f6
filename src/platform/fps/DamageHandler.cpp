/*
 * Keeps an object's health and runs its death. Damage lowers the health, tells onDamaged, and at 0
 * calls Die, which tells onDeath, creates the template and then removes the object.
 */
#include "platform/fps/DamageHandler.h"

#include <algorithm>

#include "platform/engine/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf::fps {

void DamageHandler::Load(const Fields& f) {
    f.Get("maxHealth", maxHealth);
    // Full health is the default when the fields give only a maximum; a currentHealth among them
    // replaces it.
    currentHealth = maxHealth;
    f.Get("currentHealth", currentHealth);
    f.Get("removeOnDeath", removeOnDeath);
    f.Get("deathSpawnTemplate", deathSpawnTemplate);
}

void DamageHandler::Awake() {
    if (currentHealth > maxHealth) currentHealth = maxHealth;
}

void DamageHandler::SetHealth(float health) { currentHealth = health < maxHealth ? health : maxHealth; }

void DamageHandler::Damage(const DamageRecord& record) {
    if (dead_ || !IsActiveAndEnabled()) return;
    // Health ends at nothing: an overkill leaves 0, as every display of it reads.
    currentHealth = std::max(0.0f, currentHealth - record.amount);
    onDamaged.Call(*this, record);
    // Health is read again after the listeners, so one that restores it prevents the death.
    if (currentHealth <= 0.0f) {
        // Set before Die, so damage dealt by a death listener cannot start a second death.
        dead_ = true;
        Die(record);
    }
}

void DamageHandler::Die(const DamageRecord&) {
    onDeath.Call(*this);
    if (!deathSpawnTemplate.empty()) {
        if (auto prefab = Resources::Load<Prefab>(deathSpawnTemplate))
            Instantiate(*prefab, transform()->Position(), transform()->Rotation());
        else
            log::Warning("DamageHandler: no template " + deathSpawnTemplate);
    }
    if (removeOnDeath) Destroy(gameObject());
}

}  // namespace sf::fps
