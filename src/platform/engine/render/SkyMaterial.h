#pragma once
// The sky of a scene and the light and fog that go with it, read from a sky material file
// ({"kind": "SkyMaterial", "zenith", "horizon", "ground", "sunDirection", "sunColor", "sunSize",
// "fogColor", "fogDensity", "ambient", "coveredBelow"} under Game/Sky/).
#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "platform/engine/Math.h"

namespace sf {

struct SkyMaterial {
    static constexpr const char* kKind = "SkyMaterial";

    Color zenith{0.18f, 0.42f, 0.82f, 1};
    Color horizon{0.68f, 0.82f, 0.95f, 1};
    Color ground{0.42f, 0.38f, 0.32f, 1};
    Vector3 sunDirection{0.356f, 0.814f, 0.458f};  // towards the sun
    Color sunColor{1.0f, 0.96f, 0.86f, 1};
    float sunSize = 0.035f;  // angular radius of the disc, radians
    Color fogColor{0.72f, 0.82f, 0.92f, 1};
    float fogDensity = 0.004f;
    Color ambient{0.45f, 0.5f, 0.58f, 1};
    // Degrees of elevation (below the horizon under zero) under which the scene's own ground
    // hides the sky wherever the camera goes, as an arena's floor and walls do: the dome is not
    // drawn there, and the frame is cleared to the ground colour first for any crack between
    // blocks. A software rasteriser pays for every sky pixel the world covers. -90: all of it.
    float coveredBelow = -90.0f;

    // The material a file describes; none when it is not a sky material. Absent values keep
    // the defaults above.
    static std::optional<SkyMaterial> FromJson(const nlohmann::json& json);
};

}  // namespace sf
