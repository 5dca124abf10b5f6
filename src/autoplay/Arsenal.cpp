#include "autoplay/Arsenal.h"

#include <algorithm>

#include "platform/fps/Inventory.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace sf::autoplay {
namespace {

// Slow single shots of a heavy round: launchers, which splash the thrower up close.
constexpr float kLauncherFireRate = 1.2f;
constexpr float kLauncherDamage = 20.0f;
// Bursts keep an automatic weapon near this many shots a second at most.
constexpr float kAutomaticRateCap = 10.0f;

float Strength(const fps::Weapon& w, float semiTapInterval) {
    const fps::Shooter* s = w.shooter();
    if (!s) return w.melee() ? w.melee()->damage / std::max(w.melee()->swingTime, 0.1f) : 0.0f;
    const float rate = s->firingType == fps::FiringType::Automatic ? std::min(s->fireRate, kAutomaticRateCap)
                                                                    : std::min(s->fireRate, 1.0f / semiTapInterval);
    return static_cast<float>(s->projectileCount) * rate;
}

int Rounds(const fps::Weapon& w, const fps::Inventory* inventory) {
    const int loaded = w.reloader() ? std::max(w.reloader()->loaded, 0) : 0;
    const int spare = inventory && !w.unitType.empty() ? inventory->GetUnitCount(w.unitType) : 0;
    return loaded + spare;
}

}  // namespace

WeaponKind Arsenal::KindOf(const fps::Weapon& weapon) {
    if (weapon.unitType == fps::kGrenadeUnit) return WeaponKind::Grenade;
    const fps::Shooter* s = weapon.shooter();
    if (!s) return WeaponKind::Knife;
    if (s->fireRate <= kLauncherFireRate && s->projectileCount >= kLauncherDamage) return WeaponKind::Launcher;
    return WeaponKind::Gun;
}

std::vector<OwnedWeapon> Arsenal::Owned(const fps::WeaponHandler& handler) const {
    std::vector<OwnedWeapon> out;
    const auto& weapons = handler.Weapons();
    for (size_t i = 0; i < weapons.size(); ++i) {
        const fps::Weapon& w = *weapons[i];
        if (!handler.CanWield(w)) continue;
        out.push_back({w.itemName, static_cast<int>(i), KindOf(w), Rounds(w, handler.inventory()),
                       Strength(w, tuning_.semiTapInterval)});
    }
    return out;
}

std::optional<OwnedWeapon> Arsenal::BestFor(const fps::WeaponHandler& handler, float distance) const {
    std::optional<OwnedWeapon> best, knife;
    for (const OwnedWeapon& w : Owned(handler)) {
        if (w.kind == WeaponKind::Knife) knife = w;
        if (w.kind == WeaponKind::Grenade || w.kind == WeaponKind::Knife || w.rounds <= 0) continue;
        if (w.kind == WeaponKind::Launcher && distance < tuning_.launcherMinRange) continue;
        if (!best || w.strength > best->strength) best = w;
    }
    if (!best && knife && distance <= tuning_.knifeRange) return knife;
    return best;
}

std::optional<OwnedWeapon> Arsenal::Grenade(const fps::WeaponHandler& handler) const {
    for (const OwnedWeapon& w : Owned(handler))
        if (w.kind == WeaponKind::Grenade && w.rounds > 0) return w;
    return std::nullopt;
}

int Arsenal::StepToward(const fps::WeaponHandler& handler, int index) {
    const auto& weapons = handler.Weapons();
    const int n = static_cast<int>(weapons.size());
    const int current = handler.CurrentIndex() - 1;
    if (current == index || n == 0) return 0;
    auto steps = [&](int direction) {
        int count = 0;
        for (int k = 1; k <= n; ++k) {
            const int i = ((current + direction * k) % n + n) % n;
            if (handler.CanWield(*weapons[i])) ++count;
            if (i == index) return count;
        }
        return n + 1;
    };
    return steps(+1) <= steps(-1) ? +1 : -1;
}

}  // namespace sf::autoplay
