#pragma once
// The scene's object pool (the scene object "SpawnPool"): instances of templates are kept when
// returned and handed out again, so that after warm-up nothing is created or destroyed during
// play. A spawned instance is activated anew each time, so its components get OnEnable and reset
// themselves there.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class Prefab;
}

namespace sf::pool {

inline constexpr const char* kSpawnPoolObjectName = "SpawnPool";

class SpawnPool : public Component {
public:
    // An instance of the template at position and rotation (scale as in the template), under
    // `parent` when given. Null when the template cannot be loaded.
    Transform* Spawn(const std::string& templatePath, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    Transform* Spawn(const std::shared_ptr<const Prefab>& prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // At the template's own position and rotation.
    Transform* Spawn(const std::string& templatePath);
    Transform* Spawn(const std::shared_ptr<const Prefab>& prefab);

    // Deactivates the instance and keeps it for reuse, now or after `delaySeconds` of game time.
    // Instances this pool did not spawn are left alone (and logged).
    void Despawn(Transform* instance, float delaySeconds = 0.0f);
    bool IsSpawned(const Transform* instance) const;
    // Creates instances up front so that the first `count` spawns of the template create nothing.
    void Preload(const std::string& templatePath, int count);
    void Preload(const std::shared_ptr<const Prefab>& prefab, int count);
    // Returns every spawned instance to the pool.
    void DespawnAll();

    size_t SpawnedCount() const;
    size_t PooledCount() const;  // instances waiting for reuse

    // The pool of the running scene (the object named "SpawnPool"), or null.
    static SpawnPool* Find();

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        Ref<GameObject> object;
        bool spawned = false;
        std::uint64_t despawnTicket = 0;  // a newer spawn or despawn cancels a pending delayed return
    };
    struct Group {
        std::shared_ptr<const Prefab> prefab;
        Vector3 scale{1, 1, 1};
        std::vector<Entry> entries;
    };

    struct Slot {
        Group* group;
        size_t index;
    };
    Group* GroupFor(const std::shared_ptr<const Prefab>& prefab);
    Entry* EntryFor(const Transform* instance) const;
    Entry& CreateInstance(Group& group, const Vector3& position, const Quaternion& rotation, Transform* parent);
    Entry* FreeEntry(Group& group);
    void DespawnNow(Entry& entry);
    Routine DespawnLater(Ref<GameObject> object, std::uint64_t ticket, float delay);

    std::map<std::string, Group> groups_;  // by template path (or address for unnamed templates)
    std::unordered_map<const GameObject*, Slot> slots_;
    std::vector<std::pair<std::string, int>> preloadList_;  // "preload" template field
    std::uint64_t nextTicket_ = 1;
};

// Registers SpawnPool with the component registry.
void RegisterPoolComponents();

}  // namespace sf::pool
