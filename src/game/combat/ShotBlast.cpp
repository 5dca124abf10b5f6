#include "game/combat/ShotBlast.h"

#include <nlohmann/json.hpp>

#include "game/combat/Bullet_M79.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"
#include "platform/fps/Explosion.h"

namespace sf::combat {
namespace {

// The fields of the first component of this type in a template, if the template has one.
std::optional<Fields> ComponentOf(const std::string& path, const char* type) {
    auto prefab = path.empty() ? nullptr : Resources::Load<Prefab>(path);
    if (!prefab) return std::nullopt;
    const auto it = prefab->Json().find("components");
    if (it == prefab->Json().end() || !it->is_array()) return std::nullopt;
    for (const auto& c : *it)
        if (Fields(c).String("type") == type) return Fields(c);
    return std::nullopt;
}

}  // namespace

std::optional<ShotBlast> BlastOfShot(const std::string& projectileTemplate) {
    // A round that lands a shell (the template's hit effect) instead of striking.
    const auto round = ComponentOf(projectileTemplate, "Bullet");
    if (!round || !round->Bool("isHowitzer", false)) return std::nullopt;
    const auto shell = ComponentOf(round->String("ParticleHit"), "Bullet_M79");
    if (!shell) return std::nullopt;
    const auto explosion = ComponentOf(shell->String("boomObj"), "Explosion");
    if (!explosion) return std::nullopt;
    // Figures a template leaves out are the components' own.
    const fps::Explosion blast;
    const Bullet_M79 flight;
    return ShotBlast{explosion->Float("radius", blast.radius), explosion->Float("damage", blast.damage),
                     shell->Float("speed", flight.speed)};
}

}  // namespace sf::combat
