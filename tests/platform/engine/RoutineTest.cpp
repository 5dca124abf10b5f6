/*
 * Checks when coroutines started on a component run, wait and end. A routine runs up to its first
 * wait inside StartCoroutine, and later parts run as frames pass. The runner's trace collects
 * marks from the routines along with one from each LateUpdate, which shows where in a frame a
 * routine resumed, while Counter shows how often it did.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace sf;

namespace {
struct Runner : Component {
    std::vector<std::string> trace;

    // The mark is taken by value, since the coroutine outlives the call that started it and a
    // reference could dangle across the wait.
    Routine WaitThenMark(float seconds, std::string mark) {
        co_await Seconds(seconds);
        trace.push_back(mark);
    }
    Routine RealWait(float seconds) {
        co_await RealSeconds(seconds);
        trace.push_back("real");
    }
    Routine Nested() {
        trace.push_back("outer-start");
        // Inner starts at once, and the outer routine goes on only when Inner has ended, not when
        // it first waits.
        co_await Inner();
        trace.push_back("outer-end");
    }
    Routine Inner() {
        trace.push_back("inner-start");
        co_await NextFrame();
        trace.push_back("inner-end");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        trace.push_back("end-of-frame");
    }
    // Never ends by itself. It counts before it waits, so the value is 1 as soon as the routine is
    // started; the int must outlive the routine.
    Routine Counter(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    void LateUpdate() override { trace.push_back("late"); }
};

class Routines : public sftest::EngineTest {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        runner = CreateObject("runner")->AddComponent<Runner>();
        // Gets Start out of the way; the mark its LateUpdate leaves is cleared next.
        Frames(1);  // started
        runner->trace.clear();
    }
};
}  // namespace

TEST_F(Routines, SecondsRunOnGameTimeAndTimeScaleZeroHoldsThem) {
    runner->StartCoroutine(runner->WaitThenMark(1.0f, "done"));
    // 25 frames of 0.02 seconds make 0.5. The 500 frames at scale zero add nothing, 24 more reach
    // 0.98, and the last one completes the second.
    Frames(25);
    Time::SetTimeScale(0);
    Frames(500);
    EXPECT_TRUE(runner->trace.empty() || runner->trace == std::vector<std::string>(runner->trace.size(), "late"));
    Time::SetTimeScale(1);
    Frames(24);
    EXPECT_EQ(std::count(runner->trace.begin(), runner->trace.end(), "done"), 0);
    Frames(1);
    EXPECT_EQ(std::count(runner->trace.begin(), runner->trace.end(), "done"), 1);
}

TEST_F(Routines, RealSecondsIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    runner->StartCoroutine(runner->RealWait(0.5f));
    // 25 frames give 0.5 real seconds even though game time stands still.
    Frames(25);
    EXPECT_EQ(std::count(runner->trace.begin(), runner->trace.end(), "real"), 1);
}

TEST_F(Routines, EndWithTheirComponent) {
    int disabledCount = 0, destroyedCount = 0;
    runner->StartCoroutine(runner->Counter(&disabledCount));
    Frames(3);
    runner->SetEnabled(false);
    const int atDisable = disabledCount;
    Frames(5);
    EXPECT_EQ(disabledCount, atDisable);
    runner->SetEnabled(true);  // re-enabling does not resurrect routines
    Frames(2);
    EXPECT_EQ(disabledCount, atDisable);

    runner->StartCoroutine(runner->Counter(&destroyedCount));
    Destroy(runner->gameObject());
    Frames(3);
    // The single count comes from StartCoroutine. Destruction waits for the end of the frame, yet
    // the routine is not resumed in that frame.
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsThem) {
    int count = 0;
    runner->StartCoroutine(runner->Counter(&count));
    runner->gameObject()->SetActive(false);
    // No frame passes between off and on, so the routine is stopped by the deactivation itself.
    runner->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirstAndEndOfFrameFollowsLateUpdate) {
    runner->StartCoroutine(runner->Nested());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"outer-start", "inner-start"}));
    runner->StartCoroutine(runner->AtEndOfFrame());
    Frames(1);
    EXPECT_EQ(runner->trace,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end", "late", "end-of-frame"}));
}

TEST_F(Routines, StopCoroutineByHandle) {
    int count = 0;
    const RoutineHandle h = runner->StartCoroutine(runner->Counter(&count));
    Frames(2);
    runner->StopCoroutine(h);
    Frames(2);
    // One count at the start and one for each of the two frames before the stop.
    EXPECT_EQ(count, 3);
}
