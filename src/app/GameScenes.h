#pragma once
// The scenes of the build by name: the splash, the menu and the maps are all content
// ("Scenes/<name>").

namespace sfapp {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Start";

}  // namespace sfapp
