#pragma once
// The player's input (on "Player"). Each frame it reads the named buttons and axes and turns
// them into the player's activities and attempts:
//   Attack held: attack (automatic weapons keep firing, semi-automatic ones fire once a press)
//   Reload, SetNextWeapon, SetPrevWeapon, ClearWeapon, Jump went down: try them once
//   Crouch and Zoom went down: toggle; Run and Interact: while held
// Buttons are answered by the on-screen controls through the three static tables (held, went
// down, went up) keyed by the input's button names; the axes "Horizontal" and "Vertical" by the
// move chain and every other axis ("Mouse X", "Mouse Y") by the look chain. While no finger is
// on the screen the keyboard and mouse answer as well: WASD move, mouse look, left button
// attack, right button zoom, R reload, space jump, C crouch, left shift run, F interact, wheel
// or E / Q next / previous weapon, G throws a grenade, Escape is Pause (the keys as KeyBindings
// holds them), and the first game controller: left stick walks, right stick turns, right
// trigger fires, left trigger zooms (the rest in MobileInput.cpp).
// The game extends it through a subclass (OnInputEnabled / OnInputDisabled) or the static hooks.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/fps/HookList.h"
#include "platform/fps/InputTables.h"

namespace sf::fps {

class PlayerEventHandler;

namespace buttons {
inline constexpr const char* kAttack = "Attack";
inline constexpr const char* kSetNextWeapon = "SetNextWeapon";
inline constexpr const char* kSetPrevWeapon = "SetPrevWeapon";
inline constexpr const char* kClearWeapon = "ClearWeapon";
inline constexpr const char* kZoom = "Zoom";
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kJump = "Jump";
inline constexpr const char* kCrouch = "Crouch";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kInteract = "Interact";
inline constexpr const char* kAccept1 = "Accept1";
inline constexpr const char* kAccept2 = "Accept2";
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kMenu = "Menu";
}  // namespace buttons

namespace axes {
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
}  // namespace axes

class MobileInput : public Component {
public:
    // The input's button names; the tables get a key for each when the input wakes.
    std::vector<std::string> buttonNames;
    // Look units per mouse pixel.
    float mouseLookScale = 0.1f;
    // Look units per second with a controller's right stick pushed all the way.
    float padLookSpeed = 12.0f;

    MobileInput();

    static ButtonTable& HeldButtons();
    static ButtonTable& DownButtons();
    static ButtonTable& UpButtons();
    static AxisChain& MoveAxes();
    static AxisChain& LookAxes();
    // Every answer dropped, default keys back; for tests and scene changes.
    static void ResetTables();
    // Whether the mouse aims and fires (desktop). A window frees the pointer for the interface
    // (a panel, a menu, or Alt held over the heads-up display's buttons) and says so here.
    static void SetMouseDrivesGame(bool drives);
    static bool MouseDrivesGame();

    static inline HookList<MobileInput&> onInputEnabled;
    static inline HookList<MobileInput&> onInputDisabled;
    // The frame's look turn before the player gets it, for a game's aim settings to shape.
    static inline HookList<MobileInput&, Vector2&> onShapeLook;

    // This frame's answers: the controls', and the keyboard and mouse when no finger is down.
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    float GetAxis(const std::string& name) const;
    // Whether any finger is on the screen.
    static bool FingersDown();

    void SetLookSensitivity(float x, float y);
    void SetLookSensitivity(float both) { SetLookSensitivity(both, both); }
    // The player's hub, with its activities and attempts.
    PlayerEventHandler& Player() const;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnInputEnabled() {}
    virtual void OnInputDisabled() {}

private:
    void ReadButtons(PlayerEventHandler& hub) const;
    static void Hold(bool wanted, class Activity& activity);
    static void Toggle(class Activity& activity);

    PlayerEventHandler* hub_ = nullptr;
};

}  // namespace sf::fps
