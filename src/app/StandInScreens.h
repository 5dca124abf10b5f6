#pragma once
// Plain screens that stand in, on the desktop, for the level's pause and results panels until
// those are built: a pause overlay with Resume and Menu, and a banner with the level's outcome. They are interface objects like any other, drawn over
// the level and pressed with the mouse or a finger.
#include <functional>
#include <string>

namespace sfapp {

// The pause overlay, shown or hidden; built the first time it is shown.
void ShowPauseScreen(bool shown, const std::function<void()>& onResume, const std::function<void()>& onMenu);

// The outcome banner over the level: "LEVEL COMPLETE" or "LEVEL FAILED" with the kills and the
// coins paid. Built once per level.
void ShowOutcomeBanner(bool won, int kills, int enemies, int reward);

inline constexpr const char* kPauseScreenName = "PausePlaceholder";
inline constexpr const char* kResumeButtonName = "Button_Resume";
inline constexpr const char* kMenuButtonName = "Button_Menu";
inline constexpr const char* kOutcomeBannerName = "OutcomePlaceholder";

}  // namespace sfapp
