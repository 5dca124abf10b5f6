// The bot's sight walks the enemies in the order they were made, never in the order of their
// addresses: where an object lands in memory follows every allocation of the run (the backend's
// answers arrive at no fixed frame and allocate as they come), so an address order made a seeded
// level take another target, and draw its reaction times in another order, now and then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "autoplay/BotTuning.h"
#include "autoplay/EnemySight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"
#include "support/FreedPlaces.h"

namespace {

using namespace sf;
using namespace sf::autoplay;

constexpr float kFov = 60.0f;
constexpr std::uint64_t kSeed = 7;
constexpr int kFillers = 16;

class EnemySightOrder : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = CreateObject("Camera");
        camera->transform().SetPosition({0, 1.6f, 0});
        // The younger enemy takes the place a removed object left below the older one, as the
        // heap does whenever something of the run frees memory between two spawns. Objects made
        // before and after the older one: the heap hands out freed places in either direction.
        std::vector<GameObject*> fillers;
        for (int i = 0; i < kFillers; ++i) fillers.push_back(CreateObject("Filler"));
        older = Enemy({-2, 0, 10});
        for (int i = 0; i < kFillers; ++i) fillers.push_back(CreateObject("Filler"));
        const auto below = std::find_if(fillers.begin(), fillers.end(), [this](GameObject* f) { return Below(f, older); });
        ASSERT_NE(below, fillers.end()) << "no object lies below the older enemy";
        engine().DestroyImmediate(*below);
        younger = Enemy({2, 0, 10});
        if (sftest::kFreedPlacesAreHeldBack && !Below(younger, older))
            GTEST_SKIP() << "the sanitizer's heap held the freed place back";
        ASSERT_TRUE(Below(younger, older))
            << "the allocator did not reuse the freed place; this test no longer lays out memory against the order";
    }

    static bool Below(const GameObject* a, const GameObject* b) {
        return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    }

    GameObject* Enemy(Vector3 feet) {
        GameObject* root = CreateObject("Soldier");
        root->SetTag("Enemy");
        root->transform().SetPosition(feet);
        return root;
    }

    // Looks once a frame until an enemy is ready to be acted on; answers it.
    const GameObject* FirstTaken(EnemySight& sight) {
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            sight.Update(camera->transform(), kFov, nullptr);
            if (const auto targets = sight.Targets(); !targets.empty()) return targets.front()->root.Get();
        }
        return nullptr;
    }

    GameObject* camera = nullptr;
    GameObject* older = nullptr;
    GameObject* younger = nullptr;
};

TEST_F(EnemySightOrder, OfTwoEquallyNearEnemiesTheOlderIsTakenFirst) {
    BotTuning tuning;
    tuning.reactionMin = tuning.reactionMax = 0.0f;
    EnemySight sight(tuning);
    EXPECT_EQ(FirstTaken(sight), older);
}

TEST_F(EnemySightOrder, TheOlderEnemyDrawsItsReactionTimeFirst) {
    BotTuning tuning;
    tuning.reactionMin = 0.1f;
    tuning.reactionMax = 1.5f;
    Random::Seed(kSeed);
    const float first = Random::Range(tuning.reactionMin, tuning.reactionMax);
    const float second = Random::Range(tuning.reactionMin, tuning.reactionMax);
    ASSERT_GT(std::abs(first - second), 0.1f) << "pick a seed whose two draws lie frames apart";
    Random::Seed(kSeed);
    EnemySight sight(tuning);
    // Both are seen on the same frame; whoever drew the shorter wait is acted on first.
    EXPECT_EQ(FirstTaken(sight), first < second ? older : younger);
}

}  // namespace
