// RaycastAll in a level-sized scene: an arena of about 60 boxes and 12 soldiers, each with a
// movement capsule on the enemy layer and 11 bone colliders on kinematic bodies.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using sf::Vector3;

constexpr int kEnemyLayer = 25;
constexpr int kSoldiers = 12;

void Box(const Vector3& at, const Vector3& size) {
    sf::GameObject* o = sf::CreateObject("Box");
    o->transform().SetPosition(at);
    o->AddComponent<sf::BoxCollider>()->size = size;
}

// Floor, four walls and 55 crates and pillars over a 70 m square.
void BuildArena() {
    Box({0, -0.5f, 0}, {70, 1, 70});
    Box({0, 2, 35}, {70, 4, 1});
    Box({0, 2, -35}, {70, 4, 1});
    Box({35, 2, 0}, {1, 4, 70});
    Box({-35, 2, 0}, {1, 4, 70});
    sf::Random::Seed(7);
    for (int i = 0; i < 55; ++i) {
        const Vector3 size(sf::Random::Range(1.0f, 3.0f), sf::Random::Range(1.0f, 4.0f), sf::Random::Range(1.0f, 3.0f));
        Box({sf::Random::Range(-30.0f, 30.0f), size.y / 2, sf::Random::Range(-30.0f, 30.0f)}, size);
    }
}

// A soldier's bone: a collider on a kinematic body, as the ragdoll keeps them while animated.
sf::Transform* Bone(sf::Transform* parent, const Vector3& local, int kind) {
    sf::GameObject* o = sf::CreateObject("Bone", parent);
    o->transform().SetLocalPosition(local);
    if (kind == 0) {
        o->AddComponent<sf::BoxCollider>()->size = {0.35f, 0.3f, 0.2f};
    } else if (kind == 1) {
        o->AddComponent<sf::SphereCollider>()->radius = 0.12f;
    } else {
        auto* c = o->AddComponent<sf::CapsuleCollider>();
        c->radius = 0.07f;
        c->height = 0.4f;
    }
    o->AddComponent<sf::Rigidbody>()->SetIsKinematic(true);
    return &o->transform();
}

std::vector<sf::Transform*> BuildSoldiers() {
    std::vector<sf::Transform*> bones;
    for (int i = 0; i < kSoldiers; ++i) {
        sf::GameObject* root = sf::CreateObject("Soldier");
        root->SetTag("Enemy");
        root->SetLayer(kEnemyLayer);
        root->transform().SetPosition({-22.0f + 4.0f * i, 0, 20});
        auto* capsule = root->AddComponent<sf::CapsuleCollider>();
        capsule->center = {0, 0.9f, 0};
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        auto* body = root->AddComponent<sf::Rigidbody>();
        body->SetFreezeRotation(true);
        body->SetIsKinematic(true);
        sf::Transform* hips = Bone(&root->transform(), {0, 1.0f, 0}, 0);
        sf::Transform* chest = Bone(hips, {0, 0.3f, 0}, 0);
        Bone(chest, {0, 0.35f, 0}, 1);  // head
        for (float side : {-1.0f, 1.0f}) {
            sf::Transform* upperArm = Bone(chest, {0.2f * side, 0.15f, 0}, 2);
            Bone(upperArm, {0.3f * side, 0, 0}, 2);
            sf::Transform* thigh = Bone(hips, {0.1f * side, -0.2f, 0}, 2);
            Bone(thigh, {0, -0.4f, 0}, 2);
        }
        bones.push_back(chest);
    }
    return bones;
}

struct Scene {
    std::vector<sf::Transform*> chests;
    Scene() {
        sf::Engine::Reset();
        BuildArena();
        chests = BuildSoldiers();
        sf::Engine::Get().Step(0.02f);
    }
    ~Scene() { sf::Engine::Reset(); }
};

// Shots from the player's place toward each soldier in turn.
void BM_RaycastAll(benchmark::State& state) {
    Scene scene;
    const Vector3 eye{0, 1.6f, -20};
    size_t hits = 0;
    int i = 0;
    for (auto _ : state) {
        const Vector3 target = scene.chests[i++ % kSoldiers]->Position();
        auto all = sf::Physics::RaycastAll(eye, target - eye, 60.0f);
        hits += all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits/cast"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
}
BENCHMARK(BM_RaycastAll);

// The same, with one soldier's pose changed before every cast, as animation does between shots:
// each cast then first re-reads the scene's transforms.
void BM_RaycastAllAfterAnimation(benchmark::State& state) {
    Scene scene;
    const Vector3 eye{0, 1.6f, -20};
    int i = 0;
    float sway = 0;
    for (auto _ : state) {
        sf::Transform* chest = scene.chests[i++ % kSoldiers];
        sway = -sway + 0.01f;
        chest->SetLocalRotation(sf::Euler(sway, 0, 0));
        auto all = sf::Physics::RaycastAll(eye, chest->Position() - eye, 60.0f);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_RaycastAllAfterAnimation);

}  // namespace

// bench_physics is built from this file and bench_crowd.cpp; this one provides the main.
BENCHMARK_MAIN();
