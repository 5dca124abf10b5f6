#include "app/PlayerWatch.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/WeaponHandler.h"

namespace sfapp {
namespace {

// By the kind of harm: an enemy's bullet is launched before it is told who fired it, so its
// source names the round, not the soldier.
const char* KindOf(sf::fps::DamageType type) {
    switch (type) {
        case sf::fps::DamageType::Bullet: return "bullet";
        case sf::fps::DamageType::Explosion: return "explosion";
        case sf::fps::DamageType::Melee: return "melee";
        case sf::fps::DamageType::Fall: return "fall";
        case sf::fps::DamageType::Hazard: return "hazard";
    }
    return "other";
}

}  // namespace

void PlayerWatch::Watch(sf::GameObject& player) {
    weapons_ = player.GetComponent<sf::fps::WeaponHandler>();
    auto* health = player.GetComponent<sf::fps::PlayerDamageHandler>();
    if (!health) return;
    health->onDamaged.Add([this](sf::fps::DamageHandler& hurt, const sf::fps::DamageRecord& record) {
        const std::string kind = KindOf(record.type);
        damageBy_[kind] += record.amount;
        if (hurt.Health() <= 0.0f && killedBy_.empty()) killedBy_ = kind;  // the lethal hit
    });
}

void PlayerWatch::Frame(float seconds) {
    if (!weapons_) return;
    const std::string held = weapons_->CurrentName();
    if (!held.empty()) heldFor_[held] += seconds;
}

void PlayerWatch::AddTo(nlohmann::json& line) const {
    line["damageBy"] = damageBy_;
    line["heldFor"] = heldFor_;
    if (!killedBy_.empty()) line["killedBy"] = killedBy_;
}

}  // namespace sfapp
