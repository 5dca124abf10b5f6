#pragma once
// The player's choice of the world's drawing resolution (a fraction of the window's, 0.5 to 1;
// the interface stays at full resolution), kept in the settings store under "SceneScale".
// --scene-scale sets and keeps it until a settings panel offers it.
#include <optional>

namespace sfapp {

inline constexpr const char* kSceneScaleKey = "SceneScale";

// Keeps `chosen` when given, then hands the kept choice (1 when none) to the renderer.
void ApplySceneScale(std::optional<float> chosen);

}  // namespace sfapp
