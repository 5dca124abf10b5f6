#pragma once
// The sound-effects volume of the framework's components. Every component with a sound source
// registers while enabled and takes the current volume at once; Set() applies a new volume to
// all live ones (the game calls it when its sound switch changes).
#include <cstddef>
#include <vector>

namespace sf::fps {

class FpsSoundComponent;

class FpsVolume {
public:
    static void Set(float volume);
    static float Current();
    static void Register(FpsSoundComponent* component);
    static void Unregister(FpsSoundComponent* component);
    static std::size_t LiveCount();
    // Back to full volume with nobody registered; for tests.
    static void Reset();
};

}  // namespace sf::fps
