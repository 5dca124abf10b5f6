#include "platform/ragdoll/RigBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterJoint.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigAnimator.h"

namespace sf::ragdoll {

namespace {

constexpr float kReferenceHeight = 1.8f;

void AddCollider(GameObject* bone, const BoneDesc& desc) {
    switch (desc.shape) {
        case BoneShape::Box: {
            auto* c = bone->AddComponent<BoxCollider>();
            c->center = desc.center;
            c->size = desc.size;
            break;
        }
        case BoneShape::Capsule: {
            auto* c = bone->AddComponent<CapsuleCollider>();
            c->center = desc.center;
            c->radius = desc.size.x;
            c->height = desc.size.y;
            c->direction = 1;
            break;
        }
        case BoneShape::Sphere: {
            auto* c = bone->AddComponent<SphereCollider>();
            c->center = desc.center;
            c->radius = desc.size.x;
            break;
        }
    }
}

void AddJoint(GameObject* bone, const BoneDesc& desc, Rigidbody* parentBody) {
    if (desc.joint == BoneJoint::Character) {
        auto* j = bone->AddComponent<CharacterJoint>();
        j->axis = desc.jointAxis;
        j->swingAxis = glm::abs(desc.jointAxis.x) > 0.5f ? vec::Up : vec::Right;
        j->lowTwistLimit = desc.lowLimit;
        j->highTwistLimit = desc.highLimit;
        j->swing1Limit = desc.swingLimit;
        j->swing2Limit = desc.swingLimit;
        j->SetConnectedBody(parentBody);
    } else if (desc.joint == BoneJoint::Hinge) {
        auto* j = bone->AddComponent<HingeJoint>();
        j->axis = desc.jointAxis;
        j->useLimits = true;
        j->lowerLimit = desc.lowLimit;
        j->upperLimit = desc.highLimit;
        j->SetConnectedBody(parentBody);
    }
}

}  // namespace

RagdollController* BuildRig(GameObject* root, const RagdollRig& rig, const RigSettings& settings) {
    if (!root) return nullptr;
    GameObject* rigObject = CreateObject(kRigObjectName, &root->transform());
    rigObject->SetLayer(settings.layer);

    std::vector<Transform*> transforms;
    std::vector<BodyPartMarker*> markers;
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> restPositions;
    for (const BoneDesc& desc : rig.bones) {
        GameObject* bone = CreateObject(desc.name, &rigObject->transform());
        bone->SetLayer(settings.layer);
        const Vector3 at = desc.parent < 0 ? desc.offset : restPositions[desc.parent] + desc.offset;
        restPositions.push_back(at);
        bone->transform().SetLocalPosition(at);

        // The body first, so the collider joins the world as this bone's own and not as a part
        // of some body further up the character.
        auto* body = bone->AddComponent<Rigidbody>();
        body->SetMass(std::max(0.5f, desc.massShare * settings.totalMass));
        body->SetIsKinematic(true);
        body->SetDrag(0.05f);
        body->SetAngularDrag(0.5f);
        AddCollider(bone, desc);
        if (desc.parent >= 0) AddJoint(bone, desc, bodies[desc.parent]);

        auto* marker = bone->AddComponent<BodyPartMarker>();
        marker->bodyPart = desc.bodyPart;
        marker->damageMultiplier = desc.damageMultiplier;
        marker->hitEffect = settings.hitEffect;

        transforms.push_back(&bone->transform());
        markers.push_back(marker);
        bodies.push_back(body);
    }

    auto* animator = root->GetComponent<RigAnimator>();
    if (!animator) animator = root->AddComponent<RigAnimator>();
    animator->Setup(rig, transforms, settings.height / kReferenceHeight);
    auto* controller = root->GetComponent<RagdollController>();
    if (!controller) controller = root->AddComponent<RagdollController>();
    controller->Attach(animator, markers);
    // Joints take their frames from the rest pose: bring the world up to date before the
    // animation first moves the bones.
    Physics::SyncTransforms();
    return controller;
}

RagdollController* BuildHumanoidRig(GameObject* root, const RigSettings& settings) {
    return BuildRig(root, RagdollRig::Humanoid(settings), settings);
}

}  // namespace sf::ragdoll
