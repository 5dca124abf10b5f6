#pragma once
// Turns the window layer's keyboard, mouse and touch events into input events of the frame.
// Window coordinates (origin top-left, y down, in window points) become screen points (origin
// lower-left, y up, in drawable pixels); device finger numbers become the game's small ids.
#include <SDL.h>

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/window/FingerIds.h"
#include "platform/engine/window/InputSystem.h"

namespace sf {

class SdlInputTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-density screens).
    void SetSizes(Vector2 windowPoints, Vector2 drawablePixels);
    // The input event for an SDL event, or none for events that are not input.
    std::optional<InputSystem::Event> Translate(const SDL_Event& e);
    // The key name Input uses for a key ("left shift"); empty for keys without a name.
    static std::string KeyName(SDL_Keycode key);

private:
    Vector2 FromWindowPoint(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    std::optional<InputSystem::Event> TranslateTouch(const SDL_TouchFingerEvent& f, TouchPhase phase);

    Vector2 windowPoints_{1, 1};
    Vector2 drawablePixels_{1, 1};
    FingerIds fingers_;
};

}  // namespace sf
