#pragma once
// The navigation system: the baked Detour mesh, its query and the crowd that moves the agents
// (up to 64), updated once per frame after the scripts' Update.
#include <memory>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/nav/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace sf {

class NavMeshAgent;

class NavWorld : public EngineSystem {
public:
    static constexpr int kMaxAgents = 64;

    NavWorld();
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    static NavWorld& Get();
    static NavWorld* Find();

    void OnSceneLoaded(const std::string& scene) override;
    void AfterUpdate() override;

    bool Bake(const NavMeshBuildSettings& settings);
    bool IsBaked() const;
    // Keeps the current mesh in a file that a later bake of the same scene takes instead.
    bool SaveBake(const std::string& file) const;
    // One crowd step of dt seconds (the frame loop calls it with the frame time).
    void UpdateCrowd(float dt);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    // Applies the agent's speed, radius and the like to its crowd slot.
    void RefreshAgent(NavMeshAgent& agent);

    dtNavMeshQuery* query() const;
    dtCrowd* crowd() const;
    const dtQueryFilter& filter() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sf
