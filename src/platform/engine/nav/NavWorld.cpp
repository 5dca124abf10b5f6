/*
 * Owns the Detour mesh, query and crowd of the active scene and moves the registered agents
 * through them. Bake drops the old set, takes tile data from the cache or bakes it, builds the
 * three objects and puts the agents into the new crowd. Each step then places waiting agents,
 * syncs them to the crowd, advances it and hands positions and velocities back. An agent's crowd
 * index ties the two sides together: a negative one means that it holds no slot.
 */
#include "platform/engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/nav/NavMeshBuilder.h"
#include "platform/engine/nav/NavMeshCache.h"

namespace sf {
namespace {

constexpr int kMaxQueryNodes = 4096;
constexpr float kMaxAgentRadius = 1.0f;
// How far from the mesh an agent or a destination may be and still be placed on it.
const float kPlaceExtents[3] = {1.0f, 2.0f, 1.0f};

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the crowd
// and the query go before the mesh they point into.
struct NavWorld::Impl {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;  // enabled agents, in or waiting for the crowd
    std::uint64_t key = 0;              // what the current mesh was baked from

    Impl() { filter.setIncludeFlags(kWalkFlag); }
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
// Agents can outlive this system, so none may keep an index into a crowd that is gone.
NavWorld::~NavWorld() {
    for (NavMeshAgent* a : impl_->agents) a->SetCrowdIndex(-1);
}

NavWorld& NavWorld::Get() {
    Engine& engine = Engine::Get();
    if (NavWorld* existing = engine.FindSystem<NavWorld>()) return *existing;
    // Made on first use, after its scene has loaded (the first agent of a level usually spawns
    // later): bake that scene now, as the load would have.
    NavWorld& world = engine.GetSystem<NavWorld>();
    if (!engine.ActiveSceneName().empty()) world.OnSceneLoaded(engine.ActiveSceneName());
    return world;
}
NavWorld* NavWorld::Find() { return Engine::Get().FindSystem<NavWorld>(); }

dtNavMeshQuery* NavWorld::query() const { return impl_->query.get(); }
dtCrowd* NavWorld::crowd() const { return impl_->crowd.get(); }
const dtQueryFilter& NavWorld::filter() const { return impl_->filter; }
bool NavWorld::IsBaked() const { return impl_->mesh != nullptr; }

void NavWorld::OnSceneLoaded(const std::string& scene) {
    if (!Bake(NavMeshBuildSettings{})) log::Info("No walkable navigation mesh in scene " + scene);
}

bool NavWorld::Bake(const NavMeshBuildSettings& settings) {
    // Agents leave the old crowd and join the new one.
    for (NavMeshAgent* a : impl_->agents) a->SetCrowdIndex(-1);
    // The crowd and the query refer to the mesh, so they are released first.
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();

    // A mesh baked ahead of time for exactly this geometry is taken as it is.
    const NavGeometry geometry = CollectStaticGeometry();
    const std::uint64_t key = NavBakeKey(geometry, settings);
    const std::string& scene = Engine::Get().ActiveSceneName();
    // Without an active scene the name is empty, the load answers empty and the mesh is baked
    // here.
    NavMeshData data = LoadBakedNavMesh(scene, key);
    if (data.data) log::Info("Navigation mesh of scene " + scene + " read from its bake");
    else data = BuildNavMeshData(geometry, settings);
    // With nothing walkable the world stays without mesh and crowd; the agents stay registered
    // with index -1 until a later bake succeeds.
    if (!data.data) return false;
    impl_->key = key;
    impl_->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds and frees it with itself.
    // After a failure the buffer is still ours, hence the dtFree.
    if (dtStatusFailed(impl_->mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
        dtFree(data.data);
        impl_->mesh.reset();
        log::Error("Navigation mesh could not be created");
        return false;
    }
    impl_->query.reset(dtAllocNavMeshQuery());
    impl_->crowd.reset(dtAllocCrowd());
    if (dtStatusFailed(impl_->query->init(impl_->mesh.get(), kMaxQueryNodes)) ||
        !impl_->crowd->init(kMaxAgents, kMaxAgentRadius, impl_->mesh.get())) {
        // All three go together, so IsBaked does not report a mesh that has no query or crowd.
        impl_->crowd.reset();
        impl_->query.reset();
        impl_->mesh.reset();
        log::Error("Navigation query could not be created");
        return false;
    }
    // Set 0 is the one ParamsOf selects through obstacleAvoidanceType. It is copied first so that
    // the fields not set here keep Detour's defaults.
    dtObstacleAvoidanceParams avoidance = *impl_->crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    impl_->crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (NavMeshAgent* a : impl_->agents) RefreshAgent(*a);
    return true;
}

bool NavWorld::SaveBake(const std::string& file) const {
    if (!impl_->mesh) return false;
    const dtNavMesh& mesh = *impl_->mesh;
    // Initialising a mesh straight from tile data gives it a single tile, so tile 0 holds all of
    // it.
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) return false;
    return SaveBakedNavMesh(file, impl_->key, tile->data, tile->dataSize);
}

void NavWorld::AddAgent(NavMeshAgent& agent) {
    // Adding an agent twice does not list it twice, but still refreshes its parameters.
    if (std::find(impl_->agents.begin(), impl_->agents.end(), &agent) == impl_->agents.end())
        impl_->agents.push_back(&agent);
    RefreshAgent(agent);
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    // The slot is freed while the index is still known. An agent without a slot, or one never
    // added, passes through unharmed.
    if (impl_->crowd && agent.crowdIndex() >= 0) impl_->crowd->removeAgent(agent.crowdIndex());
    agent.SetCrowdIndex(-1);
    impl_->agents.erase(std::remove(impl_->agents.begin(), impl_->agents.end(), &agent), impl_->agents.end());
}

namespace {
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    // The crowd was initialised for agents up to kMaxAgentRadius, so larger ones are clamped. The
    // ranges below follow the clamped value: radius 0.5 gives 6 and 15, radius 3 counts as 1 and
    // gives 12 and 30.
    p.radius = std::min(a.radius, kMaxAgentRadius);
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    return p;
}
}  // namespace

// Puts the agent into the crowd at the mesh point nearest its transform (or updates its
// parameters when it is in already).
void NavWorld::RefreshAgent(NavMeshAgent& agent) {
    dtCrowd* c = impl_->crowd.get();
    // Before a successful bake there is no crowd; the agent just waits in the list.
    if (!c) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    if (agent.crowdIndex() >= 0) {
        c->updateAgentParameters(agent.crowdIndex(), &params);
        return;
    }
    // The base offset is taken off so that the search starts at the height where the agent meets
    // the mesh.
    const Vector3 p = agent.transform()->Position() - vec::Up * agent.baseOffset;
    dtPolyRef ref = 0;
    float nearest[3];
    impl_->query->findNearestPoly(&p.x, kPlaceExtents, &impl_->filter, &ref, nearest);
    // No polygon within kPlaceExtents: the index stays negative, and UpdateCrowd tries again on
    // its next step.
    if (!ref) return;
    const int index = c->addAgent(nearest, &params);
    agent.SetCrowdIndex(index);
    // A full crowd answers -1, which leaves the agent waiting. A new slot knows no target, so an
    // agent that had a path, for instance before a new bake, asks for its destination again.
    if (index >= 0 && agent.hasPath()) agent.SetDestination(agent.destination());
}

void NavWorld::AfterUpdate() { UpdateCrowd(Time::deltaTime()); }

void NavWorld::UpdateCrowd(float dt) {
    dtCrowd* c = impl_->crowd.get();
    if (!c || dt <= 0) return;
    for (NavMeshAgent* a : impl_->agents) {
        if (a->crowdIndex() < 0) RefreshAgent(*a);
        a->SyncToCrowd(*this);
    }
    c->update(dt, nullptr);
    const std::vector<NavMeshAgent*> agents = impl_->agents;  // scripts may disable agents below
    for (NavMeshAgent* a : agents) {
        // RemoveAgent sets the index to -1, so an agent removed earlier in this loop is still in
        // the copy but is skipped.
        if (a->crowdIndex() < 0) continue;
        const dtCrowdAgent* ag = c->getAgent(a->crowdIndex());
        a->ApplyCrowdState(Vector3(ag->npos[0], ag->npos[1], ag->npos[2]), Vector3(ag->vel[0], ag->vel[1], ag->vel[2]), dt);
    }
}

}  // namespace sf
