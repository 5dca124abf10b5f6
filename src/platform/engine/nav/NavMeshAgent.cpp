/*
 * Connects a component to its agent in the Detour crowd, addressed by crowdIndex_, where a
 * negative index means it has none. SetDestination snaps the goal to the mesh and hands it to the
 * crowd. Around a crowd step, SyncToCrowd carries changes in and ApplyCrowdState carries the new
 * position out and detects arrival. The path flags and the destination are kept here apart from
 * the crowd's own target, so a goal outlives a stop and can be requested again.
 */
#include "platform/engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavWorld.h"

namespace sf {
namespace {

const float kTargetExtents[3] = {2.0f, 4.0f, 2.0f};
// A transform moved further than this from where the agent put it was placed by a script.
constexpr float kTeleportDistance = 0.5f;
// Agents count as arrived this close to the destination when they have no stopping distance.
constexpr float kArrivalDistance = 0.05f;

// Gives null without a world, a crowd or an index, and the getters then fall back to a default.
const dtCrowdAgent* CrowdAgent(const NavMeshAgent& a) {
    NavWorld* w = NavWorld::Find();
    return w && w->crowd() && a.crowdIndex() >= 0 ? w->crowd()->getAgent(a.crowdIndex()) : nullptr;
}

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavWorld& w = NavWorld::Get();
    if (!w.query() || crowdIndex_ < 0) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    w.query()->findNearestPoly(&target.x, kTargetExtents, &w.filter(), &ref, nearest);
    if (!ref) return false;
    // The snapped point is stored, not the requested one, so remaining distances are measured to a
    // place on the mesh.
    destination_ = ToVector(nearest);
    hasPath_ = true;
    arrived_ = false;
    // A stopped agent only remembers the goal; SetIsStopped(false) sends it later through
    // RequestTarget.
    if (!stopped_) w.crowd()->requestMoveTarget(crowdIndex_, ref, nearest);
    return true;
}

void NavMeshAgent::RequestTarget() {
    NavWorld* w = NavWorld::Find();
    if (!w || !w->crowd() || crowdIndex_ < 0 || !hasPath_ || arrived_) return;
    // The polygon is looked up again because SetDestination keeps only the position.
    dtPolyRef ref = 0;
    float nearest[3];
    w->query()->findNearestPoly(&destination_.x, kTargetExtents, &w->filter(), &ref, nearest);
    if (ref) w->crowd()->requestMoveTarget(crowdIndex_, ref, nearest);
}

void NavMeshAgent::ResetPath() {
    // stopped_ is left as it is, so a stopped agent remains stopped when it gets its next
    // destination.
    hasPath_ = false;
    arrived_ = false;
    if (NavWorld* w = NavWorld::Find(); w && w->crowd() && crowdIndex_ >= 0) w->crowd()->resetMoveTarget(crowdIndex_);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped == stopped_) return;
    stopped_ = stopped;
    NavWorld* w = NavWorld::Find();
    if (!w || !w->crowd() || crowdIndex_ < 0) return;
    // Only the crowd's target is cleared; hasPath_ and destination_ remain for resuming.
    if (stopped)
        w->crowd()->resetMoveTarget(crowdIndex_);
    else
        RequestTarget();
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag || !hasPath_) return 0.0f;
    Vector3 at = ToVector(ag->npos);
    // The crowd has no target in these states, so its corners say nothing about the goal and the
    // straight distance is used.
    if (arrived_ || stopped_) return glm::length(destination_ - at);
    if (ag->ncorners == 0) {
        // The crowd plans at its next update; until then measure the path it will take.
        std::vector<Vector3> corners;
        // The result can be ignored: after a partial path, or none, the straight line from the
        // last point reached to the destination is added below.
        NavMesh::CalculatePath(at, destination_, corners);
        float planned = 0;
        for (const Vector3& c : corners) {
            planned += glm::length(c - at);
            at = c;
        }
        return planned + glm::length(destination_ - at);
    }
    float total = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 corner = ToVector(&ag->cornerVerts[i * 3]);
        total += glm::length(corner - at);
        at = corner;
    }
    // The crowd keeps only the next few corners. If the last one is not the end of the path, the
    // rest is taken as a straight line and may come out too short: legs of 3 and 4 with 5 left
    // straight give 12.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) total += glm::length(destination_ - at);
    return total;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? ToVector(ag->vel) : vec::Zero;
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? ToVector(ag->dvel) : vec::Zero;
}

Vector3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? ToVector(ag->npos) : transform()->Position();
}

bool NavMeshAgent::Warp(const Vector3& p) {
    NavWorld& w = NavWorld::Get();
    if (w.crowd() && crowdIndex_ >= 0) w.crowd()->removeAgent(crowdIndex_);
    // The index and path belong to the removed agent, so they are cleared before RefreshAgent
    // runs; the index it leaves behind decides the result.
    crowdIndex_ = -1;
    hasPath_ = false;
    arrived_ = false;
    transform()->SetPosition(p + vec::Up * baseOffset);
    w.RefreshAgent(*this);
    if (const dtCrowdAgent* ag = CrowdAgent(*this)) {
        // Recording the position the crowd settled on keeps the next SyncToCrowd from taking this
        // move for one made by a script.
        written_ = ToVector(ag->npos) + vec::Up * baseOffset;
        hasWritten_ = true;
        transform()->SetPosition(written_);
    }
    return crowdIndex_ >= 0;
}

void NavMeshAgent::SyncToCrowd(NavWorld& world) {
    if (crowdIndex_ < 0) return;
    if (CurrentParams() != params_) {
        params_ = CurrentParams();
        world.RefreshAgent(*this);
    }
    // With a written x of 2, a transform found at 2.4 is within the limit and is overwritten after
    // the step, while one at 3 causes a warp.
    if (updatePosition && hasWritten_ && glm::length(transform()->Position() - written_) > kTeleportDistance) {
        // Warp drops the path, so the goal is saved first and set again afterwards.
        const bool hadPath = hasPath_;
        const Vector3 goal = destination_;
        Warp(transform()->Position() - vec::Up * baseOffset);
        if (hadPath) SetDestination(goal);
    }
}

void NavMeshAgent::ApplyCrowdState(const Vector3& position, const Vector3& vel, float dt) {
    if (updatePosition) {
        written_ = position + vec::Up * baseOffset;
        hasWritten_ = true;
        transform()->SetPosition(written_);
    }
    const Vector3 flat(vel.x, 0, vel.z);
    // Slow agents keep their heading; the limit also keeps normalize away from a zero vector.
    if (updateRotation && glm::length(flat) > 0.1f) {
        const Quaternion facing = LookRotation(glm::normalize(flat));
        // At 120 degrees per second and a dt of 0.05, the turn is at most 6 degrees.
        transform()->SetRotation(RotateTowards(transform()->Rotation(), facing, angularSpeed * dt));
    }
    if (hasPath_ && !arrived_ && !stopped_) {
        const float stopAt = std::max(stoppingDistance, kArrivalDistance);
        if (remainingDistance() <= stopAt) {
            // hasPath_ stays true on arrival; arrived_ is what keeps the goal from being requested
            // again.
            arrived_ = true;
            if (NavWorld* w = NavWorld::Find(); w && w->crowd()) w->crowd()->resetMoveTarget(crowdIndex_);
        }
    }
}

void NavMeshAgent::Load(const Fields& f) {
    f.Get("speed", speed);
    f.Get("angularSpeed", angularSpeed);
    f.Get("acceleration", acceleration);
    f.Get("stoppingDistance", stoppingDistance);
    f.Get("radius", radius);
    f.Get("height", height);
    f.Get("baseOffset", baseOffset);
    f.Get("autoBraking", autoBraking);
    f.Get("updatePosition", updatePosition);
    f.Get("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() {
    params_ = CurrentParams();
    // A position written before the agent was disabled must not be compared with where the
    // transform is now.
    hasWritten_ = false;
    NavWorld::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    hasPath_ = false;
    arrived_ = false;
    if (NavWorld* w = NavWorld::Find()) w->RemoveAgent(*this);
}

}  // namespace sf
