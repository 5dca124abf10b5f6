/*
 * Lays out the humanoid in rest pose for a 1.8 m body, then sets the limbs' hinge ranges and
 * damage multipliers, and finally scales all lengths to the wanted height. The order of the pushes
 * is part of the contract: the loops after them index the list by body-part code, so each bone
 * must land at the index equal to its code.
 */
#include "platform/ragdoll/RagdollRig.h"

#include "platform/ragdoll/BodyPart.h"

namespace sf::ragdoll {

namespace {

// Proportions of a 1.8 m soldier; everything scales with the template's height.
constexpr float kReferenceHeight = 1.8f;

BoneDesc Limb(std::string name, int part, int parent, Vector3 offset, float radius, float length, float mass,
              BoneJoint joint) {
    BoneDesc b;
    b.name = std::move(name);
    b.bodyPart = part;
    b.parent = parent;
    b.offset = offset;
    b.shape = BoneShape::Capsule;
    b.center = {0, -length * 0.5f, 0};  // limbs hang down from their pivot
    b.size = {radius, length, 0};
    b.massShare = mass;
    b.joint = joint;
    if (joint == BoneJoint::Character) {
        // The twist axis runs down the limb, so the narrow range of 20 degrees either way limits
        // turning about its own length, while the swing cone lets it lift up to 60 degrees.
        b.jointAxis = {0, -1, 0};
        b.lowLimit = -20;
        b.highLimit = 20;
        b.swingLimit = 60;
    } else {
        // Elbows fold forward, knees backward: both turn about the bone's X axis.
        b.jointAxis = {1, 0, 0};
    }
    return b;
}

}  // namespace

RagdollRig RagdollRig::Humanoid(const RigSettings& settings) {
    RagdollRig rig;
    auto& bones = rig.bones;

    BoneDesc hips;
    hips.name = "Hips";
    hips.bodyPart = Spine;
    // The legs use up this height: 0.95 less 0.05 to the thigh pivot, 0.44 of thigh and 0.44 of
    // shin ends 0.02 above the feet's level.
    hips.offset = {0, 0.95f, 0};
    hips.shape = BoneShape::Box;
    hips.size = {0.32f, 0.2f, 0.2f};
    hips.massShare = 0.16f;
    hips.damageMultiplier = settings.spineMultiplier;
    bones.push_back(hips);

    BoneDesc chest;
    chest.name = "Chest";
    chest.bodyPart = Chest;
    chest.parent = Spine;
    chest.offset = {0, 0.11f, 0};
    chest.shape = BoneShape::Box;
    // Half the box's height, so the chest rises from its pivot instead of being centred on it.
    chest.center = {0, 0.2f, 0};
    chest.size = {0.32f, 0.4f, 0.22f};
    chest.massShare = 0.26f;
    chest.damageMultiplier = settings.chestMultiplier;
    chest.joint = BoneJoint::Character;
    chest.jointAxis = {0, 1, 0};
    chest.lowLimit = -15;
    chest.highLimit = 15;
    chest.swingLimit = 30;
    bones.push_back(chest);

    BoneDesc head;
    head.name = "Head";
    head.bodyPart = Head;
    head.parent = Chest;
    head.offset = {0, 0.46f, 0};
    head.shape = BoneShape::Sphere;
    head.center = {0, 0.13f, 0};
    head.size = {0.12f, 0, 0};
    head.massShare = 0.08f;
    head.damageMultiplier = settings.headMultiplier;
    head.joint = BoneJoint::Character;
    head.jointAxis = {0, 1, 0};
    head.lowLimit = -40;
    head.highLimit = 40;
    head.swingLimit = 30;
    bones.push_back(head);

    const float limb = settings.limbMultiplier;
    bones.push_back(Limb("LeftUpperArm", LeftShoulder, Chest, {-0.235f, 0.37f, 0}, 0.055f, 0.3f, 0.03f, BoneJoint::Character));
    bones.push_back(Limb("RightUpperArm", RightShoulder, Chest, {0.235f, 0.37f, 0}, 0.055f, 0.3f, 0.03f, BoneJoint::Character));
    // A lower limb's offset must equal the upper limb's length, here 0.3, or the joint would not
    // sit at the end of the capsule above.
    bones.push_back(Limb("LeftForearm", LeftElbow, LeftShoulder, {0, -0.3f, 0}, 0.05f, 0.28f, 0.025f, BoneJoint::Hinge));
    bones.push_back(Limb("RightForearm", RightElbow, RightShoulder, {0, -0.3f, 0}, 0.05f, 0.28f, 0.025f, BoneJoint::Hinge));
    bones.push_back(Limb("LeftThigh", LeftHip, Spine, {-0.1f, -0.05f, 0}, 0.075f, 0.44f, 0.1f, BoneJoint::Character));
    bones.push_back(Limb("RightThigh", RightHip, Spine, {0.1f, -0.05f, 0}, 0.075f, 0.44f, 0.1f, BoneJoint::Character));
    bones.push_back(Limb("LeftShin", LeftKnee, LeftHip, {0, -0.44f, 0}, 0.06f, 0.44f, 0.075f, BoneJoint::Hinge));
    bones.push_back(Limb("RightShin", RightKnee, RightHip, {0, -0.44f, 0}, 0.06f, 0.44f, 0.075f, BoneJoint::Hinge));
    // Limb leaves hinge limits at 0 to 0, which gives no room to turn, so elbows and knees get
    // their ranges here. Turning a hanging forearm by -90 about X takes it from -Y to +Z, the
    // front.
    for (int part : {LeftElbow, RightElbow}) {
        bones[part].lowLimit = -130;  // folding forward
        bones[part].highLimit = 0;
    }
    for (int part : {LeftKnee, RightKnee}) {
        bones[part].lowLimit = 0;
        bones[part].highLimit = 130;  // folding backward
    }
    // Relies on the limb codes running without a gap from LeftShoulder to RightKnee.
    for (int part = LeftShoulder; part <= RightKnee; ++part) bones[part].damageMultiplier = limb;

    // A height of 2.16 gives 1.2 and lifts the hips from 0.95 to 1.14. Mass shares and joint
    // angles stay as they are.
    const float s = settings.height / kReferenceHeight;
    for (auto& b : bones) {
        b.offset *= s;
        b.center *= s;
        b.size *= s;
    }
    return rig;
}

}  // namespace sf::ragdoll
