#pragma once
// The framework's global pause: game time stops (time scale 0) and comes back at the scale it
// had before the pause.
namespace sf::fps {

class GlobalPause {
public:
    static void Set(bool paused);
    static bool IsPaused();
    // Forgets a pause without touching the clock (the engine's reset restores the scale).
    static void Reset();
};

}  // namespace sf::fps
