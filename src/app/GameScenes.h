#pragma once

namespace sfapp {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Start";

// Registers the scenes of the build: the splash, the menu and the seven maps.
void RegisterGameScenes();

}  // namespace sfapp
