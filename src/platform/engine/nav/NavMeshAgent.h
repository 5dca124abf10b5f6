#pragma once
// An agent that walks the navigation mesh toward its destination, steered by the scene's crowd.
// It writes its position to its transform every frame (and faces where it goes when
// updateRotation is set). Disabled agents leave the crowd.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace sf {

class NavWorld;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // transform height above the mesh
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;

    // Starts walking; false when the agent is not on the mesh or the point is not near it.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    void ResetPath();
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    // Path length left to the destination (0 without a path).
    float remainingDistance() const;
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are found at once
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    Vector3 nextPosition() const;
    // Moves the agent to p on the mesh at once, dropping its path.
    bool Warp(const Vector3& p);

    // --- used by the crowd ---
    int crowdIndex() const { return crowdIndex_; }
    void SetCrowdIndex(int index) { crowdIndex_ = index; }
    // Before a crowd step: passes changed speeds and sizes on, and re-places an agent whose
    // transform was moved by a script.
    void SyncToCrowd(NavWorld& world);
    // After a crowd step: writes the position (and heading) to the transform and stops at the
    // stopping distance.
    void ApplyCrowdState(const Vector3& position, const Vector3& velocity, float dt);

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestTarget();
    struct Params {
        float speed, acceleration, radius, height;
        bool operator==(const Params&) const = default;
    };
    Params CurrentParams() const { return {speed, acceleration, radius, height}; }

    Vector3 destination_{0, 0, 0};
    Vector3 written_{0, 0, 0};  // the position last written to the transform
    bool hasWritten_ = false;
    bool arrived_ = false;
    Params params_{};
    bool hasPath_ = false;
    bool stopped_ = false;
    int crowdIndex_ = -1;
};

}  // namespace sf
