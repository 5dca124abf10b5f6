#include "platform/ragdoll/RigBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterJoint.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigAnimator.h"
#include "platform/ragdoll/SoldierLook.h"

namespace sf::ragdoll {

namespace {

constexpr float kReferenceHeight = 1.8f;

// The renderer's mesh component, created by name so this package does not link the renderer.
constexpr const char* kMeshRendererType = "MeshRenderer";
constexpr const char* kVisualObjectName = "Visual";
const Color kSkin{0.86f, 0.66f, 0.52f, 1.0f};
const Color kBoots{0.1f, 0.09f, 0.08f, 1.0f};

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One drawn part under a bone: a primitive mesh placed and scaled in the bone's space.
void AddPart(GameObject* bone, const char* mesh, const Vector3& at, const Vector3& scale, const Color& color) {
    auto renderer = ComponentRegistry::Instance().Create(kMeshRendererType);
    if (!renderer) return;
    GameObject* part = CreateObject(kVisualObjectName, &bone->transform());
    part->SetLayer(bone->Layer());
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    Component* added = part->AddComponent(std::move(renderer));
    const nlohmann::json fields = {{"mesh", mesh}, {"color", {color.r, color.g, color.b, color.a}}};
    ComponentRegistry::Load(*added, Fields(fields));
}

// The collider's own shape, drawn: a box as a cube, a capsule as a capsule (the built-in one is
// 1 wide and 2 tall), a sphere as a sphere (1 across).
void AddShape(GameObject* bone, const BoneDesc& desc, const Color& color) {
    switch (desc.shape) {
        case BoneShape::Box: AddPart(bone, "Cube", desc.center, desc.size, color); break;
        case BoneShape::Capsule:
            AddPart(bone, "Capsule", desc.center, {desc.size.x * 2, desc.size.y * 0.5f, desc.size.x * 2}, color);
            break;
        case BoneShape::Sphere: AddPart(bone, "Sphere", desc.center, Vector3(desc.size.x * 2), color); break;
    }
}

// A soldier in the look's colours, wearing its gear.
void AddLookVisuals(GameObject* bone, const BoneDesc& desc, const RigSettings& settings, const SoldierLook& look,
                    float heightScale) {
    AddShape(bone, desc, look.BoneColor(desc.name).value_or(settings.color));
    look.AddGear(bone, heightScale);
}

// The plain look: uniform on the body and arms, darker trousers, a helmet over the head, skin
// for the face and hands, boots at the ends of the shins. The extras stay within a few
// centimetres of the colliders.
void AddSoldierVisuals(GameObject* bone, const BoneDesc& desc, const RigSettings& settings) {
    const Color uniform = settings.color;
    const bool leg = desc.bodyPart >= LeftHip;
    AddShape(bone, desc, desc.bodyPart == Head ? kSkin : leg ? Shade(uniform, 0.8f) : uniform);
    const float r = desc.size.x;
    switch (desc.bodyPart) {
        case Head:
            AddPart(bone, "Sphere", desc.center + Vector3(0, r * 0.35f, -r * 0.08f), {r * 2.3f, r * 1.7f, r * 2.4f},
                    Shade(uniform, 0.7f));
            break;
        case Chest:  // webbing across the front
            AddPart(bone, "Cube", desc.center + Vector3(0, -desc.size.y * 0.1f, desc.size.z * 0.45f),
                    {desc.size.x * 0.8f, desc.size.y * 0.45f, desc.size.z * 0.2f}, Shade(uniform, 0.6f));
            break;
        case LeftElbow:
        case RightElbow:
            AddPart(bone, "Sphere", {0, -desc.size.y, 0}, Vector3(r * 1.9f), kSkin);
            break;
        case LeftKnee:
        case RightKnee:
            AddPart(bone, "Cube", {0, -desc.size.y + r * 0.6f, r * 0.5f}, {r * 2.1f, r * 1.6f, r * 3.4f}, kBoots);
            break;
        default: break;
    }
}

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
    const bool drawn = settings.withVisuals && ComponentRegistry::Instance().Has(kMeshRendererType);
    const std::optional<SoldierLook> look = drawn ? SoldierLook::Load(settings.look) : std::nullopt;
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
        // While the animation drives it the bone is a hitbox for rays alone; as a ragdoll's limb
        // it collides again.
        body->SetQueriesOnlyWhileKinematic(true);
        body->SetDrag(0.05f);
        body->SetAngularDrag(0.5f);
        AddCollider(bone, desc);
        if (desc.parent >= 0) AddJoint(bone, desc, bodies[desc.parent]);

        auto* marker = bone->AddComponent<BodyPartMarker>();
        marker->bodyPart = desc.bodyPart;
        marker->damageMultiplier = desc.damageMultiplier;
        marker->hitEffect = settings.hitEffect;
        if (drawn && look) AddLookVisuals(bone, desc, settings, *look, settings.height / kReferenceHeight);
        else if (drawn) AddSoldierVisuals(bone, desc, settings);

        transforms.push_back(&bone->transform());
        markers.push_back(marker);
        bodies.push_back(body);
    }

    auto* animator = root->GetOrAddComponent<RigAnimator>();
    animator->Setup(rig, transforms, settings.height / kReferenceHeight);
    auto* controller = root->GetOrAddComponent<RagdollController>();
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
