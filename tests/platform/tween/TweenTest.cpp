// Tweens: eases, loops, delays, callbacks, killing, and which clock they run on.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace {

using namespace sf::tween;

TEST(EaseTest, KeyPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad joins two half-size parabolas: at 0.25 it gives 2 * 0.25^2 = 0.125, and at 0.75
    // the mirror image, 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);

    // The Back curves may leave the 0 to 1 range on the way, but they too must start at 0 and land
    // on 1, or a tween would miss its end value.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                   Ease::InOutBack}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << static_cast<int>(e);
    }
}

TEST(EaseTest, BackCurvesOvershoot) {
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

class TweenTest : public sftest::EngineTest {
protected:
    // Builds a linear tween over the fixture's own field, so the expected numbers are plain
    // proportions of elapsed time. The start is not passed in; the tween reads it through the
    // getter.
    Tween Value(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0.0f;
};

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnce) {
    int completed = 0, updates = 0;
    Tween t = Value(10.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    // The expected values put a frame at 0.02 s: 25 frames are 0.5 s, half of the one-second
    // tween.
    Frames(25);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    // 1.0 s at 0.02 s a frame is 50 updates; the five spare frames after the end must add none.
    EXPECT_EQ(updates, 50);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoLoopsReturnToTheStart) {
    int completed = 0;
    Value(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(25);  // top of the first round
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    // 38 frames are 0.76 s, so 0.26 s of the second 0.5 s round has passed: 1 - 0.26 / 0.5 = 0.48.
    Frames(13);  // on the way back
    EXPECT_NEAR(value, 0.48f, 1e-3f);
    Frames(20);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    int completed = 0;
    Tween restart = Value(1.0f, 0.2f).SetLoops(-1).OnComplete([&] { ++completed; });
    float yoyo = 0.0f;
    Tween::To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    // 52 frames are 1.04 s, and 1.04 / 0.2 = 5.2. Five whole rounds are done, so the running one
    // has index 5, which is odd and goes backwards for the yoyo: 1 - 0.2 = 0.8.
    Frames(52);  // 5.2 rounds
    EXPECT_TRUE(restart.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(value, 0.2f, 1e-3f);  // restarted from 0 every round
    EXPECT_NEAR(yoyo, 0.8f, 1e-3f);   // an odd round runs back
    Frames(5);                        // 5.7 rounds
    EXPECT_NEAR(value, 0.7f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.3f, 1e-3f);
}

TEST_F(TweenTest, KillByHandleStopsChanges) {
    Tween t = Value(1.0f, 1.0f);
    Frames(10);
    const float held = value;
    t.Kill();
    Frames(60);
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_FALSE(t.IsActive());
    t.Kill();  // a dead handle is harmless
    t.SetEase(Ease::OutBack);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    Tween t = Value(4.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(3);
    t.Kill(true);
    // Round one runs 0 to 4, round two 4 to 0 and round three 0 to 4. The jump must therefore land
    // on 4, where an even number of rounds would land on the start.
    EXPECT_FLOAT_EQ(value, 4.0f);  // three rounds end forth
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillAllOfATargetLeavesOthersRunning) {
    auto& a = sf::CreateObject("A")->transform();
    auto& b = sf::CreateObject("B")->transform();
    LocalMove(a, {0, 10, 0}, 1.0f);
    Scale(a, 2.0f, 1.0f);
    LocalMove(b, {0, 10, 0}, 1.0f);
    Frames(5);
    // Tweens are matched by the address of their transform. The count covers both the move and the
    // scale of the first object and leaves out the move of the second.
    EXPECT_EQ(KillAll(&a), 2);
    const sf::Vector3 held = a.LocalPosition();
    Frames(60);
    EXPECT_EQ(a.LocalPosition(), held);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, 10.0f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    float real = 0.0f;
    Value(1.0f, 1.0f);
    // Differs from the tween above only in its clock, so any difference between the two values
    // comes from the time scale.
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
    sf::Time::SetTimeScale(0.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    sf::Time::SetTimeScale(1.0f);
    // The scaled tween has now had only these 25 frames and stands at half, while the unscaled one
    // has had all 50 and is finished.
    Frames(25);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItBegins) {
    Value(10.0f, 1.0f).SetDelay(0.5f);
    Frames(20);
    value = 6.0f;  // changed during the delay: the tween starts from here
    // These frames complete the 25 that make up the 0.5 s delay, so the value is still untouched.
    // The next 25 cover half the way from 6 to 10, which is 8; a start read at creation would give
    // 5.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(25);
    EXPECT_NEAR(value, 8.0f, 1e-3f);
}

TEST_F(TweenTest, TransformTweensEndWithTheirObject) {
    auto* tip = sf::CreateObject("Tip");
    bool completed = false;
    Tween t = Move(tip->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Frames(5);
    sf::Destroy(tip);
    Frames(60);
    // Destroying the object must end the tween without running its completion callback, unlike
    // Kill(true).
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, OnCompleteCanChainTheNextTween) {
    // A flip: scale out to (-1, 1, 1), then back.
    auto& card = sf::CreateObject("Card")->transform();
    // The follow-up tween is created inside the completion callback, so the tween system must
    // accept a new tween while it is finishing another.
    Scale(card, {-1, 1, 1}, 0.3f).SetEase(Ease::InOutQuad).OnComplete([&card] {
        Scale(card, {1, 1, 1}, 0.3f).SetEase(Ease::InOutQuad);
    });
    Frames(15);
    EXPECT_FLOAT_EQ(card.LocalScale().x, -1.0f);
    // The second flip needs 15 frames of 0.02 s; the sixteenth is spare. The count of zero then
    // shows that neither tween is left behind.
    Frames(16);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1.0f);
    EXPECT_EQ(engine().GetSystem<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, LocalRotateMakesAFullSpin) {
    auto& spinner = sf::CreateObject("Spinner")->transform();
    // 360 degrees is the same orientation as the start, so the angle itself has to be
    // interpolated; a shortest-path rotation would not move. After 0.5 s of 2 s it stands at 90.
    LocalRotate(spinner, {0, 0, 360}, 2.0f).SetEase(Ease::Linear).SetLoops(-1);
    Frames(25);  // a quarter turn
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 90.0f, 0.1f);
}

}  // namespace
