// One crowd update of 12 agents walking between random points of a 70 m arena with about 60
// obstacles.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using sf::Vector3;

// The position is the middle of the box, so a box stands on the ground at height 0 when its y is
// half its height.
void Box(const Vector3& at, const Vector3& size) {
    sf::GameObject* o = sf::CreateObject("Box");
    o->transform().SetPosition(at);
    o->AddComponent<sf::BoxCollider>()->size = size;
}

// Draws within 32 m of the middle, inside the floor's 35 m edge, then moves the point onto the
// mesh within 4 m. If nothing is that close, the middle of the arena is used. Needs a baked mesh.
Vector3 RandomPoint() {
    Vector3 p(sf::Random::Range(-32.0f, 32.0f), 0, sf::Random::Range(-32.0f, 32.0f));
    sf::NavMeshHit hit;
    return sf::NavMesh::SamplePosition(p, 4.0f, hit) ? hit.position : Vector3(0, 0, 0);
}

void BM_CrowdUpdate(benchmark::State& state) {
    sf::Engine::Reset();
    Box({0, -0.5f, 0}, {70, 1, 70});
    // A fixed seed gives the same obstacles, starts and first destinations in each run.
    sf::Random::Seed(11);
    for (int i = 0; i < 58; ++i) {
        const Vector3 size(sf::Random::Range(1.0f, 3.0f), sf::Random::Range(1.0f, 4.0f), sf::Random::Range(1.0f, 3.0f));
        Box({sf::Random::Range(-30.0f, 30.0f), size.y / 2, sf::Random::Range(-30.0f, 30.0f)}, size);
    }
    // Baked after the boxes are placed, so that they shape the mesh, and before the agents, whose
    // random points are looked up on it.
    if (!sf::NavMesh::Bake()) {
        state.SkipWithError("navigation mesh did not bake");
        return;
    }
    std::vector<sf::NavMeshAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        sf::GameObject* o = sf::CreateObject("Soldier");
        o->transform().SetPosition(RandomPoint());
        auto* a = o->AddComponent<sf::NavMeshAgent>();
        a->radius = 0.4f;
        a->stoppingDistance = 0.5f;
        a->SetDestination(RandomPoint());
        agents.push_back(a);
    }
    sf::NavWorld& nav = sf::NavWorld::Get();
    for (auto _ : state) {
        nav.UpdateCrowd(0.02f);
        // New destinations are chosen off the clock: agents that arrive keep walking, but the
        // timing covers UpdateCrowd alone.
        state.PauseTiming();
        for (auto* a : agents)
            if (a->remainingDistance() <= a->stoppingDistance) a->SetDestination(RandomPoint());
        state.ResumeTiming();
    }
    sf::Engine::Reset();
}
BENCHMARK(BM_CrowdUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
