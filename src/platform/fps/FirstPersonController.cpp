/*
 * Turns the hub's look and move input into body rotation, capsule motion and camera pose, one step
 * per LateUpdate. Awake sets up the capsule and the camera child; OnEnable hooks the hub's Jump
 * and Crouch activities, so take-off speed and capsule height change in those hooks and not in the
 * frame step. Look runs before MoveBody because the walking directions come from the freshly
 * turned transform. verticalSpeed_ carries jump, gravity and landing from frame to frame.
 */
#include "platform/fps/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/DamageHandler.h"
#include "platform/fps/Layers.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sf::fps {
namespace {
// A grounded body keeps pressing down a little so that it follows steps and slopes downward.
constexpr float kGroundStickSpeed = 2.0f;
constexpr const char* kRenderCameraType = "Camera";
}  // namespace

void FirstPersonController::Load(const Fields& f) {
    f.Get("walkSpeed", walkSpeed);
    f.Get("runSpeed", runSpeed);
    f.Get("crouchSpeed", crouchSpeed);
    f.Get("jumpSpeed", jumpSpeed);
    f.Get("gravityScale", gravityScale);
    f.Get("standHeight", standHeight);
    f.Get("crouchHeight", crouchHeight);
    f.Get("radius", radius);
    f.Get("stepOffset", stepOffset);
    f.Get("slopeLimit", slopeLimit);
    f.Get("eyeHeight", eyeHeight);
    f.Get("crouchEyeHeight", crouchEyeHeight);
    f.Get("fallDamageSpeed", fallDamageSpeed);
    f.Get("fallDamagePerSpeed", fallDamagePerSpeed);
    f.Get("degreesPerLookUnit", degreesPerLookUnit);
    f.Get("minPitch", minPitch);
    f.Get("maxPitch", maxPitch);
    f.Get("fieldOfView", fieldOfView);
    f.Get("zoomFieldOfView", zoomFieldOfView);
    f.Get("zoomSpeed", zoomSpeed);
    f.Get("recoilRecovery", recoilRecovery);
    f.Get("jumpSound", jumpSound);
    f.Get("landSound", landSound);
    f.Get("sensitivity", sensitivity_);
}

// Tag and layer change only while they still have their default values, so an object set up
// otherwise keeps its own. radius, stepOffset and slopeLimit are copied to the controller just
// here; changing them later has no effect on it.
void FirstPersonController::Awake() {
    GameObject* self = gameObject();
    if (self->Tag() == "Untagged") self->SetTag(kPlayerTag);
    if (self->Layer() == Layers::Default) self->SetLayer(Layers::LocalPlayer);
    controller_ = self->GetOrAddComponent<CharacterController>();
    controller_->radius = radius;
    controller_->stepOffset = stepOffset;
    controller_->slopeLimit = slopeLimit;
    SetCapsule(standHeight);
    // Takes over the heading the object was placed with; Look writes yaw_ to the rotation and
    // would otherwise snap the body to 0.
    yaw_ = transform()->EulerAnglesWorld().y;
    // Must be set before EnsureCamera, which places the camera at eyeY_.
    eyeY_ = eyeHeight;
    currentFov_ = fieldOfView;
    jumpClip_ = LoadClip(jumpSound);
    landClip_ = LoadClip(landSound);
    EnsureCamera();
}

// A child that already has the camera's name is reused as it is, with only its local position
// overwritten; no camera component is added to it.
void FirstPersonController::EnsureCamera() {
    Transform* cam = transform()->Find(kCameraObjectName);
    if (!cam) {
        GameObject* object = CreateObject(kCameraObjectName, transform());
        // The renderer registers its camera component; without a renderer the child only turns.
        if (ComponentRegistry::Instance().Has(kRenderCameraType))
            if (auto camera = ComponentRegistry::Instance().Create(kRenderCameraType))
                object->AddComponent(std::move(camera));
        cam = &object->transform();
    }
    camera_ = cam;
    cam->SetLocalPosition(Vector3(0, eyeY_, 0));
}

void FirstPersonController::OnEnable() {
    FpsSoundComponent::OnEnable();
    hub_ = &PlayerEventHandler::Of(*gameObject());
    jumpStartToken_ = hub_->Jump.AddStartCondition(
        [this] { return IsGrounded() && !hub_->Crouch.Active() && !hub_->Dead.Get(); });
    // Sets only the speed; the next MoveBody lifts the body. Clearing leftGroundSinceJump_ keeps
    // the jump active if that first move still reports ground contact.
    jumpListen_ = hub_->Jump.onStart.Add([this] {
        verticalSpeed_ = jumpSpeed;
        leftGroundSinceJump_ = false;
        PlayOnce(jumpClip_);
    });
    // Keeps the crouch going under a low ceiling, so the capsule doesn't grow into it.
    crouchStopToken_ = hub_->Crouch.AddStopCondition([this] { return HasHeadroomToStand(); });
    crouchStart_ = hub_->Crouch.onStart.Add([this] {
        hub_->Run.Stop();
        SetCapsule(crouchHeight);
    });
    crouchStop_ = hub_->Crouch.onStop.Add([this] { SetCapsule(standHeight); });
}

// The hooks capture this, so each token taken in OnEnable is given back here. The base call comes
// before the hub check so that the volume registration ends even without a hub.
void FirstPersonController::OnDisable() {
    FpsSoundComponent::OnDisable();
    if (!hub_) return;
    hub_->Jump.RemoveCondition(jumpStartToken_);
    hub_->Jump.onStart.Remove(jumpListen_);
    hub_->Crouch.RemoveCondition(crouchStopToken_);
    hub_->Crouch.onStart.Remove(crouchStart_);
    hub_->Crouch.onStop.Remove(crouchStop_);
}

Transform* FirstPersonController::CameraTransform() const { return camera_.Get(); }

void FirstPersonController::SetYaw(float degrees) {
    yaw_ = degrees;
    transform()->SetRotation(Euler(0, yaw_, 0));
}

// Reaches the camera with the next Look, whereas SetYaw turns the body at once.
void FirstPersonController::SetPitch(float degrees) { pitch_ = Clamp(degrees, minPitch, maxPitch); }

// Negative pitch looks up, so the kick is subtracted. It is kept apart from pitch_ so that it can
// fade without moving the player's aim; the yaw part goes straight into yaw_ and stays.
void FirstPersonController::AddRecoil(float pitchDegrees, float yawDegrees) {
    recoilPitch_ -= pitchDegrees;
    yaw_ += yawDegrees;
}

bool FirstPersonController::IsGrounded() const { return controller_ && controller_->isGrounded(); }

void FirstPersonController::LateUpdate() {
    const float dt = Time::deltaTime();
    // With the time scale at 0 no time passes, so look input is ignored as well as movement.
    if (dt <= 0.0f || !hub_) return;
    if (hub_->Dead.Get()) {
        velocity_ = vec::Zero;
        return;
    }
    Look();
    MoveBody(dt);
    UpdateEyes(dt);
    // Exponential decay gives the same result however the time is split into frames: at
    // recoilRecovery 10, a kick of 4 degrees is down to about 1.5 after 0.1 s.
    recoilPitch_ *= std::exp(-recoilRecovery * dt);
}

// The input counts as an amount per frame and isn't scaled by dt: with the defaults, a look.x of
// 0.5 turns the body 5 degrees.
void FirstPersonController::Look() {
    const Vector2 look = hub_->InputLook.Get();
    yaw_ += look.x * sensitivity_.x * degreesPerLookUnit;
    // Look input up is positive; a positive pitch looks down.
    pitch_ = Clamp(pitch_ - look.y * sensitivity_.y * degreesPerLookUnit, minPitch, maxPitch);
    transform()->SetRotation(Euler(0, yaw_, 0));
    // The sum is clamped again so that recoil can't pass the limits: a pitch of -78 with a kick of
    // 5 shows -80, and pitch_ stays -78.
    if (Transform* cam = camera_.Get())
        cam->SetLocalRotation(Euler(Clamp(pitch_ + recoilPitch_, minPitch, maxPitch), 0, 0));
}

// Crouching wins over running, and running needs forward input; strafing or backing up with Run
// active goes at walkSpeed.
float FirstPersonController::CurrentSpeed(const Vector2& move) const {
    if (hub_->Crouch.Active()) return crouchSpeed;
    if (hub_->Run.Active() && move.y > 0.0f) return runSpeed;
    return walkSpeed;
}

void FirstPersonController::MoveBody(float dt) {
    Vector2 move = hub_->InputMove.Get();
    // Shortens only inputs longer than 1, so a diagonal (1, 1) isn't 1.41 times as fast while a
    // half-pushed stick still walks at half speed.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    const Vector3 horizontal = (transform()->Right() * move.x + transform()->Forward() * move.y) * CurrentSpeed(move);

    verticalSpeed_ += Physics::gravity.y * gravityScale * dt;
    // Positive while falling; kept from before the move so that Land gets the impact speed and not
    // the ground-stick speed.
    const float fallSpeed = -verticalSpeed_;
    const int flags = controller_->Move((horizontal + vec::Up * verticalSpeed_) * dt);
    velocity_ = controller_->velocity();

    // Ends the rise at a ceiling; otherwise the body would hang there until gravity had used up
    // the speed.
    if ((flags & kCollidedAbove) && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
    const bool grounded = (flags & kCollidedBelow) != 0;
    if (!grounded) leftGroundSinceJump_ = true;
    // A rising body that still touches the ground, as on the first frame of a jump, keeps its
    // upward speed.
    if (grounded && verticalSpeed_ < 0.0f) {
        if (!wasGrounded_) Land(fallSpeed);
        verticalSpeed_ = -kGroundStickSpeed;
    }
    // Ends the jump on touching down. The flag is cleared only by the next jump, so Stop is called
    // on every grounded frame until then.
    if (grounded && leftGroundSinceJump_) hub_->Jump.Stop();
    wasGrounded_ = grounded;
}

// The sound plays for every landing, damage only above the limit: with the defaults, landing at 18
// m/s deals (18 - 15) * 10 = 30.
void FirstPersonController::Land(float fallSpeed) {
    PlayOnce(landClip_);
    if (fallSpeed <= fallDamageSpeed) return;
    if (auto* health = GetComponent<DamageHandler>())
        health->Damage({(fallSpeed - fallDamageSpeed) * fallDamagePerSpeed, transform(), DamageType::Fall});
}

void FirstPersonController::UpdateEyes(float dt) {
    const float target = hub_->Crouch.Active() ? crouchEyeHeight : eyeHeight;
    // Moves at constant speed, with min and max stopping it exactly at the target: 1.6 to 0.9 at 8
    // m/s takes about 0.09 s.
    eyeY_ = eyeY_ < target ? std::min(target, eyeY_ + eyeSpeed * dt) : std::max(target, eyeY_ - eyeSpeed * dt);
    if (Transform* cam = camera_.Get()) cam->SetLocalPosition(Vector3(0, eyeY_, 0));

    float targetFov = fieldOfView;
    if (hub_->Zoom.Active()) targetFov = zoomOverride_ > 0.0f ? zoomOverride_ : zoomFieldOfView;
    // Covers a share of the remaining gap, from 60 towards 40 at dt 0.02 a step to 56. The cap at
    // 1 keeps a long frame from overshooting.
    currentFov_ += (targetFov - currentFov_) * std::min(1.0f, zoomSpeed * dt);
}

// The centre at half the height keeps the capsule's bottom at the feet, so it grows and shrinks
// from the top.
void FirstPersonController::SetCapsule(float height) {
    if (!controller_) return;
    controller_->height = height;
    controller_->center = Vector3(0, height * 0.5f, 0);
}

bool FirstPersonController::HasHeadroomToStand() const {
    const int layer = gameObject()->Layer();
    // The player's own layer is left out so that the cast doesn't hit its own capsule.
    const int mask = Physics::CollisionMaskOf(layer) & ~LayerMask::Bit(layer);
    // Starts at the centre of the crouched capsule's top sphere: 1.0 - 0.4 = 0.6 with the
    // defaults. The sweep of 0.8 ends at 1.4, where the standing capsule has its own. The slightly
    // smaller sphere keeps a wall touching the side from counting as a ceiling.
    const Vector3 from = transform()->Position() + vec::Up * (crouchHeight - radius);
    RaycastHit hit;
    return !Physics::SphereCast(from, radius * 0.9f, vec::Up, hit, standHeight - crouchHeight, mask,
                                QueryTriggerInteraction::Ignore);
}

}  // namespace sf::fps
