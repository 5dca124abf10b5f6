#pragma once
// The scene's resolution as the player chose it in the settings: the window's own, or a lower
// one that the renderer scales up under an interface kept at the window's resolution (for
// machines that draw slowly). Stored in the archive; applied at start-up and when switched.
namespace SceneResolution {

// The fraction of the window's width and height the lower resolution draws the scene at.
constexpr float kLowScale = 0.5f;

void Apply(bool low);
// The stored choice.
void ApplyStored();

}  // namespace SceneResolution
