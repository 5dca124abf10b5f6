/*
 * Works out from the weapon handler's list what the bot's weapons can do and which one suits the
 * moment. Owned builds a fresh list on every call, and BestFor, Grenade and Wielded pick from it,
 * so they agree on kind, rounds and strength. StepToward then turns a chosen index into the
 * direction of one button press. Indexes here start at zero while the handler's CurrentIndex()
 * counts from one, hence the - 1 wherever the two meet.
 */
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

// Bursts keep an automatic weapon near this many shots a second at most.
constexpr float kAutomaticRateCap = 10.0f;

// A negative loaded count is taken as zero, so it does not eat into the spare rounds: -1 loaded
// and 30 spare make 30.
int Rounds(const fps::Weapon& w, const fps::Inventory* inventory) {
    const int loaded = w.reloader() ? std::max(w.reloader()->loaded, 0) : 0;
    const int spare = inventory && !w.unitType.empty() ? inventory->GetUnitCount(w.unitType) : 0;
    return loaded + spare;
}

}  // namespace

// The answer is cached per projectile template, and "no blast" is cached as well, so plain bullets
// are not looked up again.
std::optional<combat::ShotBlast> Arsenal::BlastOf(const fps::Weapon& weapon) const {
    const fps::Shooter* s = weapon.shooter();
    if (!s) return std::nullopt;
    auto it = blasts_.find(s->projectileTemplate);
    if (it == blasts_.end()) it = blasts_.emplace(s->projectileTemplate, combat::BlastOfShot(s->projectileTemplate)).first;
    return it->second;
}

// The grenade is told by its ammunition before the shooter is looked at, so it cannot end up as a
// knife or a launcher.
WeaponKind Arsenal::KindOf(const fps::Weapon& weapon) const {
    if (weapon.unitType == fps::kGrenadeUnit) return WeaponKind::Grenade;
    if (!weapon.shooter()) return WeaponKind::Knife;
    return BlastOf(weapon) ? WeaponKind::Launcher : WeaponKind::Gun;
}

// What the weapon puts out in the bot's hands: the damage of a shot (a launcher's is its blast's)
// at the rate the bot fires it, taps for a semi-automatic and bursts for an automatic.
float Arsenal::Strength(const fps::Weapon& w) const {
    const fps::Shooter* s = w.shooter();
    if (!s) return w.melee() ? w.melee()->damage / std::max(w.melee()->swingTime, 0.1f) : 0.0f;
    const auto blast = BlastOf(w);
    // Without a blast, a shot counts one point per projectile, so a gun firing eight pellets once
    // a second scores 8.
    const float perShot = blast ? blast->damage : static_cast<float>(s->projectileCount);
    const float rate = s->firingType == fps::FiringType::Automatic ? std::min(s->fireRate, kAutomaticRateCap)
                                                                    : std::min(s->fireRate, 1.0f / tuning_.semiTapInterval);
    return perShot * rate;
}

std::vector<OwnedWeapon> Arsenal::Owned(const fps::WeaponHandler& handler) const {
    std::vector<OwnedWeapon> out;
    const auto& weapons = handler.Weapons();
    for (size_t i = 0; i < weapons.size(); ++i) {
        const fps::Weapon& w = *weapons[i];
        if (!handler.CanWield(w)) continue;
        const auto blast = BlastOf(w);
        const float radius = blast ? blast->radius : 0.0f;
        // The index is the place in the handler's full list, gaps included, because StepToward
        // walks that same list.
        out.push_back({w.itemName, static_cast<int>(i), KindOf(w), Rounds(w, handler.inventory()), Strength(w), radius,
                       blast ? radius + tuning_.blastMargin : 0.0f});
    }
    return out;
}

bool Arsenal::UsableAt(const OwnedWeapon& weapon, float distance) {
    if (weapon.kind == WeaponKind::Grenade || weapon.kind == WeaponKind::Knife || weapon.rounds <= 0) return false;
    return weapon.kind != WeaponKind::Launcher || distance >= weapon.safeRange;
}

std::optional<OwnedWeapon> Arsenal::BestFor(const fps::WeaponHandler& handler, float distance) const {
    std::optional<OwnedWeapon> best, knife;
    const int wielded = handler.CurrentIndex() - 1;
    for (const OwnedWeapon& w : Owned(handler)) {
        if (w.kind == WeaponKind::Knife) knife = w;
        // A launcher in hand is kept to its safe range; taken out only with room to spare, so an
        // enemy walking about that range does not make the bot switch back and forth.
        const float margin = w.kind == WeaponKind::Launcher && w.index != wielded ? tuning_.launcherTakeOutMargin : 0.0f;
        // With a safe range of 6 m and a margin of 2 m, a launcher is taken out from 8 m on and,
        // once in hand, kept down to 6 m.
        if (!UsableAt(w, distance - margin)) continue;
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

std::optional<OwnedWeapon> Arsenal::Wielded(const fps::WeaponHandler& handler) const {
    for (const OwnedWeapon& w : Owned(handler))
        if (w.index == handler.CurrentIndex() - 1) return w;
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
            // The double modulo keeps the index in range when going backwards: from 0 with four
            // weapons, -1 becomes 3.
            const int i = ((current + direction * k) % n + n) % n;
            // Slots that cannot be wielded add nothing to the count.
            if (handler.CanWield(*weapons[i])) ++count;
            if (i == index) return count;
        }
        return n + 1;
    };
    // A tie goes to next, as does an index found in neither direction.
    return steps(+1) <= steps(-1) ? +1 : -1;
}

}  // namespace sf::autoplay
