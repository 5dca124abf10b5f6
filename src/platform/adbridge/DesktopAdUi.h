#pragma once
// Small builders for the desktop bridge's own screens (placeholder ads, the privacy notice).
// They live on one overlay canvas in front of the game's interface that survives scene loads,
// as the phone library's views sit above the game. Main thread only.
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace sf {
class GameObject;
class Text;
class Button;
}  // namespace sf

namespace sf::adbridge::ui {

inline constexpr const char* kOverlayName = "DesktopAds";
inline constexpr const char* kCloseButtonName = "Button_Close";
inline constexpr const char* kCloseCaption = "X";
inline constexpr int kOverlaySortingOrder = 30000;

// The overlay canvas, created on first use.
GameObject* Overlay();

struct PanelLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 position{0, 0};
    Color color{1, 1, 1, 1};
};
// A coloured rectangle that takes touches.
GameObject* Panel(const std::string& name, GameObject* parent, const PanelLayout& layout);
// A centred label filling its parent.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize);
// A square close button in the parent's upper-right corner.
Button* CloseButton(GameObject* parent, std::function<void()> onClick);

}  // namespace sf::adbridge::ui
