#pragma once
// The settings panel: music and sound switches, the scene's lower resolution, the privacy notice, and the ways out (back to
// the menu, restart the level, quit the game). In the menu it is a window on the stack and
// offers only the quit; in a level it sits on the heads-up display, and the game holds still
// while it is open.
#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Toggle;
}  // namespace sf

class Setting : public UIBaseWindow {
public:
    static constexpr const char* kCloseButton = "Button_Close";
    static constexpr const char* kPrivacyButton = "Button_Privacy";
    static constexpr const char* kReloadButton = "Button_Reload";
    static constexpr const char* kBackMainButton = "Button_BackMainIn";
    static constexpr const char* kQuitButton = "Button_QuitGame";
    static constexpr const char* kMusicToggle = "Toggle_Music";
    static constexpr const char* kSoundToggle = "Toggle_Sound";
    static constexpr const char* kLowResolutionToggle = "Toggle_LowResolution";
    static constexpr float kExitDelay = 0.1f;

    void OnMusicChanged(bool on);
    void OnSoundChanged(bool on);
    void OnLowResolutionChanged(bool on);
    void OnClose();
    void OnPrivacy();
    void OnBackToMenu();
    void OnReload();
    void OnQuitGame();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool InMenu();
    void HoldLevel(bool hold);
    sf::Routine ExitAfterDelay();

    sf::Ref<sf::Button> close_, privacy_, reload_, backMain_, quit_;
    sf::Ref<sf::Toggle> music_, sound_, lowResolution_;
    bool holdingLevel_ = false;
    float heldTimeScale_ = 1.0f;
};
