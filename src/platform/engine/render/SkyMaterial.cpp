/*
 * Fills a sky material from JSON of the matching kind, then brings the sun's direction and the
 * covered elevation into range.
 */
#include "platform/engine/render/SkyMaterial.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace sf {

std::optional<SkyMaterial> SkyMaterial::FromJson(const nlohmann::json& json) {
    if (!json.is_object() || Fields(json).String("kind") != kKind) return std::nullopt;
    const Fields f(json);
    SkyMaterial m;
    f.Get("zenith", m.zenith);
    f.Get("horizon", m.horizon);
    f.Get("ground", m.ground);
    f.Get("sunDirection", m.sunDirection);
    // A direction of any length is accepted: (0, 2, 0) becomes (0, 1, 0).
    m.sunDirection = SafeNormalize(m.sunDirection, vec::Up);
    f.Get("sunColor", m.sunColor);
    f.Get("sunSize", m.sunSize);
    f.Get("fogColor", m.fogColor);
    f.Get("fogDensity", m.fogDensity);
    f.Get("ambient", m.ambient);
    f.Get("coveredBelow", m.coveredBelow);
    // An elevation of -120 becomes -90 and 10 becomes 0, so sky above the horizon is never left
    // out.
    m.coveredBelow = std::clamp(m.coveredBelow, -90.0f, 0.0f);
    return m;
}

}  // namespace sf
