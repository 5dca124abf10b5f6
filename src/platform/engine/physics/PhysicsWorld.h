#pragma once
// The physics world: one Bullet dynamics world for the scene, stepped on the engine's fixed
// step. Before every step and query it pushes moved transforms into Bullet; after each step it
// writes dynamic bodies back to their transforms and sends the trigger and collision callbacks.
// Every collider is looked at once a frame and at each step (shape numbers, triggers and layers
// are plain fields); a query between those updates only what lies under a changed transform and
// what came or went since, so a frame of many moves and many queries costs in proportion to them.
#include <cstddef>
#include <memory>

#include "platform/engine/EngineSystem.h"

class btDiscreteDynamicsWorld;

namespace sf {

class Collider;
class Rigidbody;
class Joint;
class CharacterController;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, created on first use.
    static PhysicsWorld& Get();
    // The world if it exists (components leaving the world must not create one).
    static PhysicsWorld* Find();

    int Order() const override { return -100; }
    void FixedStep(float dt) override;

    // Components join and leave the world when they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    // Brings Bullet up to date with the scene: new and moved colliders, changed shapes, layers
    // and body settings. Cheap when nothing changed.
    void Sync();

    btDiscreteDynamicsWorld& bullet();
    size_t ColliderCount() const;
    size_t BodyCount() const;
    // How many colliders the last sync read again (all of them, or those that may have moved).
    size_t CollidersReadInLastSync() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace sf
