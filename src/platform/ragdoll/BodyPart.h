#pragma once
// The numbering of a humanoid's bone colliders. The game reads these codes from the bone that a
// shot struck (2, the head, makes a headshot), so they are fixed: left before right.
namespace sf::ragdoll {

enum BodyPart : int {
    Spine = 0,  // pelvis / hips, the root bone
    Chest = 1,
    Head = 2,
    LeftShoulder = 3,  // upper arms
    RightShoulder = 4,
    LeftElbow = 5,  // forearms
    RightElbow = 6,
    LeftHip = 7,  // thighs
    RightHip = 8,
    LeftKnee = 9,  // shins
    RightKnee = 10,
};

inline constexpr int kBodyPartCount = 11;

}  // namespace sf::ragdoll
