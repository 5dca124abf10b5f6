#pragma once
namespace sf::soldier {

// What a soldier does before it knows about the player. The numbers travel in templates and in
// the "SetIdleBehavioueType" message, so they are fixed.
enum IdleBehaviourType : int {
    Stand = 0,       // hold the spawn position
    Patrol = 1,      // walk the template's patrol points in order
    LookAround = 2,  // hold the position and sweep the view
    Wander = 3,      // roam random points near where it started
};

}  // namespace sf::soldier
