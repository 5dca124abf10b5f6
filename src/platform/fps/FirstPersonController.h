#pragma once
// The player's body and eyes, on the object named "Player" (tag "Player"), whose origin is at
// the feet. It walks, runs, crouches and jumps through the level with a CharacterController
// (which climbs steps and refuses steep slopes), falls under gravity, and turns the
// first-person camera child "FirstPersonCamera" (yaw on the player, pitch on the camera).
// It reads what to do from the player's hub: InputMove / InputLook each frame and the Run,
// Crouch, Jump and Zoom activities. A dead player stands still.
#include <string>

#include "platform/engine/Math.h"
#include "platform/fps/FpsSoundComponent.h"
#include "platform/fps/HookList.h"

namespace sf {
class CharacterController;
}

namespace sf::fps {

class PlayerEventHandler;

inline constexpr const char* kPlayerObjectName = "Player";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kCameraObjectName = "FirstPersonCamera";

class FirstPersonController : public FpsSoundComponent {
public:
    // Movement (metres, seconds).
    float walkSpeed = 4.0f;
    float runSpeed = 7.0f;
    float crouchSpeed = 2.0f;
    float jumpSpeed = 5.0f;
    float gravityScale = 1.0f;
    float standHeight = 1.8f;
    float crouchHeight = 1.0f;
    float radius = 0.4f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float eyeHeight = 1.6f;
    float crouchEyeHeight = 0.9f;
    float eyeSpeed = 8.0f;  // how fast the camera follows a crouch
    // Falls landing faster than this hurt, by fallDamagePerSpeed for each m/s above it.
    float fallDamageSpeed = 15.0f;
    float fallDamagePerSpeed = 10.0f;
    // Look: degrees per look unit, times the sensitivity of each axis.
    float degreesPerLookUnit = 10.0f;
    float minPitch = -80.0f;  // looking up
    float maxPitch = 80.0f;   // looking down
    // Field of view (degrees) the renderer reads through CurrentFieldOfView().
    float fieldOfView = 60.0f;
    float zoomFieldOfView = 40.0f;
    float zoomSpeed = 10.0f;
    // How fast camera recoil settles back (per second).
    float recoilRecovery = 10.0f;
    std::string jumpSound;
    std::string landSound;

    void SetSensitivity(float x, float y) { sensitivity_ = Vector2(x, y); }
    Vector2 Sensitivity() const { return sensitivity_; }

    Transform* CameraTransform() const;
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_ + recoilPitch_; }
    void SetYaw(float degrees);
    void SetPitch(float degrees);
    float CurrentFieldOfView() const { return currentFov_; }
    // A weapon's own zoom; 0 goes back to zoomFieldOfView.
    void SetZoomOverride(float fieldOfView) { zoomOverride_ = fieldOfView; }
    // Kicks the view up by `pitchDegrees` (and sideways by `yawDegrees`); the pitch settles back.
    void AddRecoil(float pitchDegrees, float yawDegrees = 0.0f);
    bool IsGrounded() const;
    Vector3 Velocity() const { return velocity_; }
    CharacterController* Controller() const { return controller_; }

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void EnsureCamera();
    void Look();
    void MoveBody(float dt);
    void UpdateEyes(float dt);
    void SetCapsule(float height);
    bool HasHeadroomToStand() const;
    float CurrentSpeed(const Vector2& move) const;
    void Land(float fallSpeed);

    CharacterController* controller_ = nullptr;
    PlayerEventHandler* hub_ = nullptr;
    Ref<Transform> camera_;
    Vector2 sensitivity_{1, 1};
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float recoilPitch_ = 0.0f;
    float currentFov_ = 60.0f;
    float zoomOverride_ = 0.0f;
    float eyeY_ = 1.6f;
    float verticalSpeed_ = 0.0f;
    bool wasGrounded_ = true;
    bool leftGroundSinceJump_ = false;
    Vector3 velocity_{0, 0, 0};
    std::shared_ptr<AudioClip> jumpClip_, landClip_;
    HookToken crouchStopToken_ = 0, jumpStartToken_ = 0, jumpListen_ = 0, crouchStart_ = 0, crouchStop_ = 0;
};

}  // namespace sf::fps
