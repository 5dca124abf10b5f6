#pragma once
// How the player likes to aim, beyond the look sensitivity of the settings slider (which turns
// the view sideways): the vertical sensitivity, a factor on both while zoomed (each scope the
// player set it for has its own, kept by weapon name; the others take the general one),
// invert-Y and the aim assist. Kept in the settings store; Current() is what the player in a level reads,
// loaded when the player's input comes alive and replaced when the settings change it.
//
// The aim assist only slows the turn while the cross-hair is on a visible enemy (what the
// display's enemy label tracks): it scales the player's own input and never turns the view by
// itself, so no input means no turn.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Math.h"

class AimSettings {
public:
    static constexpr const char* kVertical = "SensivityVertical";
    static constexpr const char* kZoom = "ZoomSensivity";
    static constexpr const char* kScopes = "ZoomSensivityScopes";  // {"Sniper": 0.3, ...}
    static constexpr const char* kInvertY = "InvertLookY";
    static constexpr const char* kAimAssist = "AimAssist";
    // The vertical sensitivity of a player who never set it: the same as sideways.
    static constexpr float kFollowsHorizontal = -1.0f;
    // Zoomed in, the view turns as it does without the scope until the player sets a factor.
    static constexpr float kDefaultZoom = 1.0f;
    static constexpr float kMinSensitivity = 0.05f;
    // The turn left over the aim assist leaves while the cross-hair is on an enemy.
    static constexpr float kAssistSlowdown = 0.45f;

    float vertical = kFollowsHorizontal;
    float zoom = kDefaultZoom;  // factor on the look while zoomed in, for scopes without their own
    std::map<std::string, float> scopes;  // the scopes' own factors, by weapon name
    bool invertY = false;
    bool aimAssist = false;

    static AimSettings Load();
    void Save() const;
    static AimSettings& Current();
    // Stores these settings and makes them the current ones.
    static void Apply(const AimSettings& settings);

    // The factor while zoomed with that weapon.
    float ZoomFor(const std::string& weapon) const;
    // Stores a factor of that weapon's own ("" sets the general one) and makes it current.
    static void SetZoom(const std::string& weapon, float factor);
    // The vertical sensitivity for this sideways one.
    float VerticalFor(float horizontal) const;
    // The turn the player gets for a look input.
    sf::Vector2 Shape(sf::Vector2 look, bool zoomed, bool overEnemy, const std::string& weapon = {}) const;

    // Whether the cross-hair is on a visible enemy now; the display answers it.
    static inline std::function<bool()> enemyUnderCrossHair;
};
