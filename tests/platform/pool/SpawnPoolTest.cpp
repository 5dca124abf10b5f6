// The object pool: reuse, placement, delayed returns and a flat object count.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/pool/SpawnPool.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector3;
using sf::pool::SpawnPool;

// Resets itself each time it is enabled, as pooled scripts do.
class PoolProbe : public sf::Component {
public:
    // Runs on over reuse, unlike hits, so it tells how often the same instance was switched on.
    int enables = 0;
    int hits = 0;

protected:
    void OnEnable() override {
        ++enables;
        // Clears what the last use left behind; a reused instance keeps its components and would
        // otherwise keep their values too.
        hits = 0;
    }
};

// The prefab gets the JSON both as text and parsed. It is named while still mutable, because
// callers receive it as const.
std::shared_ptr<const sf::Prefab> BulletTemplate() {
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Bullet", "scale": [0.5, 0.5, 0.5],
        "components": [{"type": "PoolProbe"}],
        "children": [{"name": "Trail"}]
    })"));
    auto prefab = std::make_shared<sf::Prefab>(json->dump(), json);
    prefab->SetIdentity("Test/Bullet");
    return prefab;
}

class SpawnPoolTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template names PoolProbe by type, so it has to be registered before the first spawn
        // builds an instance.
        sf::ComponentRegistry::Instance().Register<PoolProbe>("PoolProbe");
        sf::pool::RegisterPoolComponents();
        // Created under the name the pool code defines; the first test expects Find() to return
        // this very component.
        pool = sf::CreateObject(sf::pool::kSpawnPoolObjectName)->AddComponent<SpawnPool>();
        bullet = BulletTemplate();
    }
    SpawnPool* pool = nullptr;
    std::shared_ptr<const sf::Prefab> bullet;
};

TEST_F(SpawnPoolTest, DespawnedInstanceIsReusedAtTheNewPlaceWithTemplateScale) {
    ASSERT_EQ(SpawnPool::Find(), pool);
    sf::Transform* first = pool->Spawn(bullet, {1, 2, 3}, sf::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(pool->IsSpawned(first));
    EXPECT_EQ(first->LocalScale(), Vector3(0.5f));
    auto* probe = first->gameObject()->GetComponent<PoolProbe>();
    probe->hits = 3;
    // The instance goes back dirty, with hits at 3 and a scale of 2, so that the reuse below has
    // something to undo.
    first->SetLocalScale(Vector3(2.0f));  // a shooter scales its bullets

    // Only switches the object off. The pointer stays valid, which is why first can still be read
    // and compared.
    pool->Despawn(first);
    EXPECT_FALSE(pool->IsSpawned(first));
    EXPECT_FALSE(first->gameObject()->ActiveSelf());

    sf::GameObject* parent = sf::CreateObject("Muzzle");
    const sf::Quaternion turned = sf::Euler(0, 90, 0);
    sf::Transform* second = pool->Spawn(bullet, {4, 5, 6}, turned, &parent->transform());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(second->Parent(), &parent->transform());
    EXPECT_NEAR(glm::length(second->Position() - Vector3(4, 5, 6)), 0.0f, 1e-5f);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(second->Rotation(), turned), 1.0f, 1e-5f);
    EXPECT_EQ(second->LocalScale(), Vector3(0.5f));
    // One enable for the first spawn and one for the reuse. The second also set hits back from 3
    // to 0.
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(probe->hits, 0);

    // Two at once are two instances.
    sf::Transform* third = pool->Spawn(bullet, {0, 0, 0}, sf::Identity());
    EXPECT_NE(third, second);
    EXPECT_EQ(pool->SpawnedCount(), 2u);
}

TEST_F(SpawnPoolTest, ObjectCountStaysFlatOverManyCycles) {
    pool->Preload(bullet, 3);
    EXPECT_EQ(pool->PooledCount(), 3u);
    // Taken after the preload, so any growth must come from the cycles. Each cycle has two
    // instances out at once, which the three preloaded ones cover.
    const size_t objects = engine().ObjectCount();
    for (int i = 0; i < 100; ++i) {
        sf::Transform* a = pool->Spawn(bullet, {0, 0, float(i)}, sf::Identity());
        sf::Transform* b = pool->Spawn(bullet, {1, 0, float(i)}, sf::Identity());
        // A frame passes with the instances out and another after their return, so work put off to
        // the end of a frame would show in the count as well.
        Frames(1);
        pool->Despawn(a);
        pool->Despawn(b);
        Frames(1);
    }
    EXPECT_EQ(engine().ObjectCount(), objects);
    EXPECT_EQ(pool->PooledCount(), 3u);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
}

TEST_F(SpawnPoolTest, DelayedDespawnHappensOnceAndIsCancelledByARespawn) {
    sf::Transform* t = pool->Spawn(bullet, {0, 0, 0}, sf::Identity());
    pool->Despawn(t, 0.5f);
    // At 0.02 s a frame, 20 frames are 0.4 s, short of the 0.5 s delay; ten more make 0.6 s, past
    // it.
    Frames(20);
    EXPECT_TRUE(pool->IsSpawned(t));
    Frames(10);
    EXPECT_FALSE(pool->IsSpawned(t));

    // Returned early and handed out again: the old timer must not take it back.
    sf::Transform* u = pool->Spawn(bullet, {0, 0, 0}, sf::Identity());
    // The reuse matters here: a leftover timer can only do harm when the same instance is out
    // again.
    ASSERT_EQ(u, t);
    pool->Despawn(u, 0.5f);
    // Returns it at once while the timer from the line above is still pending.
    pool->Despawn(u);
    sf::Transform* v = pool->Spawn(bullet, {0, 0, 0}, sf::Identity());
    ASSERT_EQ(v, t);
    // 0.8 s, well past the moment the cancelled timer would have fired.
    Frames(40);
    EXPECT_TRUE(pool->IsSpawned(v));
}

TEST_F(SpawnPoolTest, ForeignObjectsAndMissingTemplatesAreRefused) {
    sf::log::Capture capture;
    sf::GameObject* stranger = sf::CreateObject("Stranger");
    // The pool did not hand this object out, so it leaves it active and logs its name.
    pool->Despawn(&stranger->transform());
    EXPECT_TRUE(stranger->ActiveSelf());
    // The overload taking a path reports a template it cannot find and returns null, so callers
    // must check the result.
    EXPECT_EQ(pool->Spawn("Test/NoSuchTemplate", {0, 0, 0}, sf::Identity()), nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 0u);
    EXPECT_TRUE(capture.Contains("Stranger"));
    EXPECT_TRUE(capture.Contains("Test/NoSuchTemplate"));
    EXPECT_TRUE(capture.Contains("Stranger"));
    EXPECT_TRUE(capture.Contains("Test/NoSuchTemplate"));
}

}  // namespace
