/*
 * Checks when a scene change takes effect, for the plain load and for the one in the background.
 * Each registered scene creates one object of its own, so Find tells which scene is present.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

using namespace sf;

class SceneLoading : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("First", [] { CreateObject("first"); });
        SceneManager::Register("Second", [] { CreateObject("second"); });
        SceneManager::LoadScene("First");
        // A requested load is carried out during a frame, so this makes First the active scene
        // before each test.
        Frames(1);
    }
};

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Second");
    // Set before any frame runs, so the load cannot activate by itself.
    op->allowSceneActivation = false;
    float last = op->progress();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(Find("first"), nullptr) << "the old scene stays until activation";
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");

    op->allowSceneActivation = true;
    // Allows up to three frames for the activation and stops as soon as it is done.
    for (int i = 0; i < 3 && !op->isDone(); ++i) Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
    EXPECT_EQ(Find("first"), nullptr);
    EXPECT_NE(Find("second"), nullptr);
}

TEST_F(SceneLoading, SingleSceneLoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Second");
    // LoadScene only makes the request, so the old object can still be found right after it.
    EXPECT_NE(Find("first"), nullptr);
    Frames(1);
    EXPECT_EQ(Find("first"), nullptr);
    EXPECT_NE(Find("second"), nullptr);
}
