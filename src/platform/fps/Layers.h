#pragma once
// The framework's layer numbers. Scenes and templates put objects on these layers and the
// framework's casts build their masks from them:
//   0 Default, 1 TransparentFX, 2 IgnoreRaycast, 4 Water, 5 UI        (named by the engine)
//   24 IgnoreBullets  objects shots pass through (glass panes, decals)
//   25 Enemy          enemy bones and ragdoll parts
//   26 PickUp         weapon and item pick-ups
//   27 Trigger        trigger volumes
//   29 Debris         shell casings, gibs and other loose bits
//   30 LocalPlayer    the player's own capsule, so the player's own casts skip it
//   31 FirstPersonWeapon  the first-person weapon models
#include "platform/engine/physics/LayerMask.h"

namespace sf::fps {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int IgnoreBullets = 24;
    static constexpr int Enemy = 25;
    static constexpr int PickUp = 26;
    static constexpr int Trigger = 27;
    static constexpr int Debris = 29;
    static constexpr int LocalPlayer = 30;
    static constexpr int FirstPersonWeapon = 31;

    // Gives the layers above their names in the engine's layer table.
    static void RegisterNames();
};

// Every layer a shot or a look may hit: all but ignore-raycast, water, ignore-bullets,
// pick-up, trigger and debris.
inline constexpr int kWalkThroughMask =
    ~(LayerMask::Bit(Layers::IgnoreRaycast) | LayerMask::Bit(Layers::Water) | LayerMask::Bit(Layers::IgnoreBullets) |
      LayerMask::Bit(Layers::PickUp) | LayerMask::Bit(Layers::Trigger) | LayerMask::Bit(Layers::Debris));

// The walk-through mask without the player's own capsule and weapon models: what the
// player's own casts use.
inline constexpr int kPlayerShotMask =
    kWalkThroughMask & ~(LayerMask::Bit(Layers::LocalPlayer) | LayerMask::Bit(Layers::FirstPersonWeapon));

}  // namespace sf::fps
