/*
 * Hands out template instances and takes them back for reuse. Each template has a Group listing
 * the instances made from it, and slots_ leads from an object back to its entry there. Spawn wakes
 * a free entry or instantiates a new one; Despawn deactivates the object and parks it under the
 * pool, at once or through a coroutine. Entries are not removed singly, so the indexes in slots_
 * hold until OnDestroy clears everything.
 */
#include "platform/pool/SpawnPool.h"

#include <cstdio>

#include "platform/engine/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf::pool {
namespace {

std::shared_ptr<const Prefab> LoadTemplate(const std::string& path) {
    auto prefab = Resources::Load<Prefab>(path);
    if (!prefab) log::Error("SpawnPool: no template at " + path);
    return prefab;
}

// Prefabs with the same path share a group even when they are different objects. One without a
// path is keyed by its address, which stays unique because its group holds the prefab and keeps it
// alive.
std::string KeyOf(const Prefab& prefab) {
    if (!prefab.Path().empty()) return prefab.Path();
    char address[32];
    std::snprintf(address, sizeof address, "@%p", static_cast<const void*>(&prefab));
    return address;
}

}  // namespace

SpawnPool* SpawnPool::Find() {
    GameObject* o = Engine::Get().Find(kSpawnPoolObjectName);
    return o ? o->GetComponent<SpawnPool>() : nullptr;
}

SpawnPool::Group* SpawnPool::GroupFor(const std::shared_ptr<const Prefab>& prefab) {
    if (!prefab) return nullptr;
    // Map nodes do not move when others are added, so the Group pointers kept in slots_ stay
    // valid.
    Group& g = groups_[KeyOf(*prefab)];
    if (!g.prefab) g.prefab = prefab;
    return &g;
}

SpawnPool::Entry* SpawnPool::EntryFor(const Transform* instance) const {
    if (!instance) return nullptr;
    auto it = slots_.find(instance->gameObject());
    if (it == slots_.end()) return nullptr;
    Entry& e = it->second.group->entries[it->second.index];
    // The object may have been destroyed outside the pool; its entry remains but no longer counts
    // as an instance.
    return e.object ? &e : nullptr;
}

SpawnPool::Entry* SpawnPool::FreeEntry(Group& group) {
    for (Entry& e : group.entries)
        if (!e.spawned && e.object && !e.object->IsDestroying()) return &e;
    return nullptr;
}

SpawnPool::Entry& SpawnPool::CreateInstance(Group& group, const Vector3& position, const Quaternion& rotation,
                                            Transform* parent) {
    GameObject* o = Instantiate(*group.prefab, position, rotation, parent);
    // The first instance supplies the template's scale, which Spawn restores on reuse in case play
    // changed it.
    if (group.entries.empty()) group.scale = o->transform().LocalScale();
    group.entries.push_back({o, true, ++nextTicket_});
    // Assigned, not just inserted: a new object can get the address of a destroyed one, and the
    // slot must then lead to the new entry. The reference returned below holds only until entries
    // grows again.
    slots_[o] = {&group, group.entries.size() - 1};
    return group.entries.back();
}

Transform* SpawnPool::Spawn(const std::string& templatePath, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return Spawn(LoadTemplate(templatePath), position, rotation, parent);
}

Transform* SpawnPool::Spawn(const std::string& templatePath) { return Spawn(LoadTemplate(templatePath)); }

Transform* SpawnPool::Spawn(const std::shared_ptr<const Prefab>& prefab) {
    // Checked here because the root position and rotation are read before the other overload tests
    // for null.
    if (!prefab) return nullptr;
    return Spawn(prefab, prefab->RootPosition(), prefab->RootRotation());
}

Transform* SpawnPool::Spawn(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    Group* group = GroupFor(prefab);
    if (!group) return nullptr;
    Entry* entry = FreeEntry(*group);
    if (!entry) return &CreateInstance(*group, position, rotation, parent).object->transform();
    // Placed before it wakes, so its OnEnable sees where it is.
    GameObject* o = entry->object.Get();
    Transform& t = o->transform();
    // The parent comes first, so that scale and placement are set under the final parent.
    t.SetParent(parent, false);
    t.SetLocalScale(group->scale);
    t.SetPositionAndRotation(position, rotation);
    entry->spawned = true;
    entry->despawnTicket = ++nextTicket_;
    o->SetActive(true);
    return &t;
}

void SpawnPool::Despawn(Transform* instance, float delaySeconds) {
    Entry* entry = EntryFor(instance);
    if (!entry) {
        if (instance) log::Warning("SpawnPool: " + instance->gameObject()->Name() + " was not spawned by this pool");
        return;
    }
    // A second return of the same instance does nothing and leaves the ticket alone.
    if (!entry->spawned) return;
    // Each spawn or accepted despawn takes a new ticket. Say an instance is spawned with ticket 2
    // and given a delayed return with 3, then returned at once with 4 and spawned again with 5:
    // when the delay ends, 3 no longer matches 5 and the instance stays in play.
    entry->despawnTicket = ++nextTicket_;
    if (delaySeconds > 0) {
        // The coroutine gets the object and ticket, not the entry's address, because entries may
        // be moved in memory during the wait.
        StartCoroutine(DespawnLater(entry->object, entry->despawnTicket, delaySeconds));
        return;
    }
    DespawnNow(*entry);
}

Routine SpawnPool::DespawnLater(Ref<GameObject> object, std::uint64_t ticket, float delay) {
    co_await Seconds(delay);
    if (!object) co_return;
    Entry* entry = EntryFor(&object->transform());
    // A later spawn or despawn of the same instance supersedes this one.
    if (entry && entry->spawned && entry->despawnTicket == ticket) DespawnNow(*entry);
}

void SpawnPool::DespawnNow(Entry& entry) {
    // Cleared before deactivation, so a Despawn of the same instance made meanwhile returns early.
    entry.spawned = false;
    GameObject* o = entry.object.Get();
    if (!o) return;
    o->SetActive(false);
    o->transform().SetParent(transform(), false);
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    const Entry* entry = EntryFor(instance);
    return entry && entry->spawned;
}

void SpawnPool::Preload(const std::string& templatePath, int count) { Preload(LoadTemplate(templatePath), count); }

void SpawnPool::Preload(const std::shared_ptr<const Prefab>& prefab, int count) {
    Group* group = GroupFor(prefab);
    if (!group) return;
    // Counts all entries of the group, spawned ones included: with 10 present and a count of 30,
    // 20 are created. A count at or below the present size creates none.
    while (static_cast<int>(group->entries.size()) < count) {
        Entry& e = CreateInstance(*group, transform()->Position(), Identity(), transform());
        DespawnNow(e);
    }
}

// Tickets are left as they are: a pending delayed return later finds the entry not spawned, or a
// newer ticket if it was handed out again.
void SpawnPool::DespawnAll() {
    for (auto& [key, group] : groups_)
        for (Entry& e : group.entries)
            if (e.spawned) DespawnNow(e);
}

size_t SpawnPool::SpawnedCount() const {
    size_t n = 0;
    // Entries whose object was destroyed count neither here nor in PooledCount.
    for (const auto& [key, group] : groups_)
        for (const Entry& e : group.entries) n += e.spawned && e.object ? 1 : 0;
    return n;
}

size_t SpawnPool::PooledCount() const {
    size_t n = 0;
    for (const auto& [key, group] : groups_)
        for (const Entry& e : group.entries) n += !e.spawned && e.object ? 1 : 0;
    return n;
}

// Template field "preload": [{"template": "Game/Bullet/Bullet", "count": 30}, ...]
void SpawnPool::Load(const Fields& f) {
    // Only collects the list; the instances are created in Awake. An item without a template path
    // is skipped.
    for (const Fields& item : f.List("preload")) {
        const std::string path = item.String("template");
        if (!path.empty()) preloadList_.emplace_back(path, item.Int("count", 0));
    }
}

void SpawnPool::Awake() {
    for (const auto& [path, count] : preloadList_) Preload(path, count);
}

void SpawnPool::OnDestroy() {
    // The slots point into the groups, so they go first.
    slots_.clear();
    groups_.clear();
}

}  // namespace sf::pool
