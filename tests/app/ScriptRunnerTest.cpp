// The script runner against a small interface, frame by frame as the game runs it: presses go
// through the finger's input path and reach click handlers, names are found or refused as
// ambiguous, expectations pass, wait for the state they expect and fail with their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/BotSeam.h"
#include "app/ScriptRunner.h"
#include "game/foundation/Events.h"
#include "platform/engine/Time.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/tween/NumberedEvents.h"
#include "support/TouchScene.h"

namespace {

using sfapp::ScriptRunner;
using Status = ScriptRunner::Status;

// Writes down each frame what the game reads of the finger, the back key and typed text.
class InputProbe : public sf::Component {
public:
    // Frames in which nothing was read add no entry, so an index counts frames with input, not
    // frames of the run.
    std::vector<std::string> frames;

protected:
    void Update() override {
        std::string f;
        for (int i = 0; i < sf::Input::touchCount(); ++i) {
            const sf::Touch t = sf::Input::GetTouch(i);
            // Each finger adds its phase number, its x cut to a whole number and a space. A finger
            // going down at x 200 reads "touch0@200 ", and its lift there reads "touch3@200 ";
            // tests compare these strings whole, trailing space included.
            f += "touch" + std::to_string(static_cast<int>(t.phase)) + "@" +
                 std::to_string(static_cast<int>(t.position.x)) + " ";
        }
        if (sf::Input::GetKeyDown(sf::keys::kEscape)) f += "backdown ";
        if (sf::Input::GetKeyUp(sf::keys::kEscape)) f += "backup ";
        if (!sf::Input::inputString().empty()) f += "typed:" + sf::Input::inputString();
        if (!f.empty()) frames.push_back(f);
    }
};

// Runs `action` once the game time reaches `at`.
class Later : public sf::Component {
public:
    // Compared with the engine's own time, so this is a point on that clock and not a delay
    // counted from the call that set it.
    float at = 0;
    std::function<void()> action;

protected:
    void Update() override {
        // The exchange empties `action` before the call, so it runs once although the component
        // goes on updating and the time stays past `at`.
        if (action && sf::Time::time() >= at) std::exchange(action, nullptr)();
    }
};

struct Outcome {
    Status status;
    // Empty when the script passed; the preference test compares against that directly.
    std::string failure;
    double seconds;  // game time the script took
};

class ScriptRunnerTest : public sftest::TouchScene {
protected:
    // Lays out one object for each answer the runner can give about a name: found, ambiguous,
    // inactive, locked, covered or off the screen. The base set-up runs first because the objects
    // below hang under its canvas.
    void SetUp() override {
        TouchScene::SetUp();
        play = Button("Button_Play", {200, 600}, &playClicks);
        sound = Box("Toggle_Sound", {200, 500}, {60, 60})->AddComponent<sf::Toggle>();
        // Starts on, without telling listeners, so a single press must leave it off and "expect
        // on" holds from the first frame.
        sound->SetIsOnWithoutNotify(true);
        sf::GameObject* label = sf::CreateObject("Label", &canvas->transform());
        auto* rect = label->AddComponent<sf::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->sizeDelta = {200, 40};
        rect->SetAnchoredPosition({200, 400});
        label->AddComponent<sf::Text>()->text = "Hello there";
        // Two buttons share one name under different panels. The bare name is therefore ambiguous,
        // and separate counters show which of them a narrowed name reached.
        Button("Button_Back", {0, 0}, &backAClicks, Box("PanelA", {600, 600}, {200, 100}));
        Button("Button_Back", {0, 0}, &backBClicks, Box("PanelB", {600, 400}, {200, 100}));
        secret = Box("Secret", {900, 200}, {60, 60});
        // Stays in the scene but inactive, so a press cannot find it and "hidden" holds until a
        // test activates it.
        secret->SetActive(false);
        Button("Button_Locked", {900, 600}, &lockedClicks)->interactable = false;
        Button("Button_Under", {1100, 600}, &underClicks);
        // Made after Button_Under at the same point and larger, 300 by 300 over 160 by 60, so no
        // part of the button is left for a finger to reach.
        Box("Cover", {1100, 600}, {300, 300});
        Box("Offscreen", {2000, 300}, {60, 60});
        probe = sf::CreateObject("Probe")->AddComponent<InputProbe>();
    }

    // The listener keeps the raw `clicks` pointer, so the counter must live as long as the button;
    // the callers pass members of the fixture.
    sf::Button* Button(const std::string& name, sf::Vector2 at, int* clicks, sf::GameObject* parent = nullptr) {
        auto* button = Box(name, at, {160, 60}, parent)->AddComponent<sf::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Has to be called before Run, since Run returns only when the script is over and `action` is
    // meant to change the scene while a step waits.
    void At(float seconds, std::function<void()> action) {
        auto* later = sf::CreateObject("Later")->AddComponent<Later>();
        later->at = seconds;
        later->action = std::move(action);
    }

    // Runs the script frame by frame on the fixed 50 Hz step, as a headless run does.
    Outcome Run(const std::string& text) {
        // The name given here is the prefix of each failure message, as in "t.txt:1: ...".
        const sfapp::ScriptParse parse = sfapp::ParseScript(text, "t.txt");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // method must return an Outcome.
        EXPECT_TRUE(parse.ok()) << parse.error;
        ScriptRunner runner(parse.script, sfapp::ScriptClock::Game);
        // The start is subtracted at the end, so time used by an earlier Run in the same test does
        // not count.
        const double start = engine().GetClock().unscaledTime;
        // The runner acts after each engine frame, so input it puts in is read by the game in a
        // following frame. A step that never finishes leaves the loop at the frame limit with the
        // status still Running.
        for (int frame = 0; frame < kFrameLimit && runner.status() == Status::Running; ++frame) {
            Frames(1);
            runner.AfterFrame();
        }
        // Braced initialisers are evaluated left to right, so End settles the status before
        // Failure is read. Swapping the two would lose the "out of frames" reason of a script cut
        // off by the limit.
        return {runner.End("out of frames"), runner.Failure(), engine().GetClock().unscaledTime - start};
    }

    // 3000 frames of 0.02 s, one minute of game time, bounds each Run.
    static constexpr int kFrameLimit = 50 * 60;
    sf::Button* play = nullptr;
    sf::Toggle* sound = nullptr;
    sf::GameObject* secret = nullptr;
    InputProbe* probe = nullptr;
    int playClicks = 0, backAClicks = 0, backBClicks = 0, lockedClicks = 0, underClicks = 0;
};

TEST_F(ScriptRunnerTest, APressIsAFingerOnTheScreenThatClicksTheButton) {
    const Outcome run = Run("press Button_Play\npress Toggle_Sound\nexpect off Toggle_Sound");
    EXPECT_EQ(run.status, Status::Passed) << run.failure;
    EXPECT_EQ(playClicks, 1);
    EXPECT_FALSE(sound->isOn()) << "the press did not flip the toggle";
    // The game itself saw the finger: down in one frame at the button's centre, up in the next.
    ASSERT_GE(probe->frames.size(), 2u);
    EXPECT_EQ(probe->frames[0], "touch0@200 ");
    EXPECT_EQ(probe->frames[1], "touch3@200 ");
}

TEST_F(ScriptRunnerTest, AParentNarrowsANameThatIsNotUnique) {
    const Outcome ambiguous = Run("press Button_Back");
    EXPECT_EQ(ambiguous.failure,
              "t.txt:1: press Button_Back: Button_Back is ambiguous: 2 objects (Canvas/PanelA/Button_Back, "
              "Canvas/PanelB/Button_Back); narrow it with PARENT/Button_Back");
    EXPECT_EQ(backAClicks + backBClicks, 0);

    // One parent is enough to narrow a name, and a longer path from the canvas works too. Both
    // counters are still 0 here because the ambiguous press clicked nothing.
    const Outcome narrowed = Run("press PanelB/Button_Back\npress Canvas/PanelA/Button_Back");
    EXPECT_EQ(narrowed.status, Status::Passed) << narrowed.failure;
    EXPECT_EQ(backAClicks, 1);
    EXPECT_EQ(backBClicks, 1);
}

TEST_F(ScriptRunnerTest, APressThatAFingerCouldNotMakeFailsAndClicksNothing) {
    struct Row {
        const char* line;
        const char* failure;
    };
    const Row table[] = {
        {"press Button_Locked", "t.txt:1: press Button_Locked: it is not interactable"},
        {"press Secret", "t.txt:1: press Secret: no active object Secret"},
        {"press Button_Under", "t.txt:1: press Button_Under: it is covered by Canvas/Cover"},
        {"press Offscreen", "t.txt:1: press Offscreen: it is off the screen"},
        {"press PanelA/Button_Play", "t.txt:1: press PanelA/Button_Play: no active object PanelA/Button_Play"},
    };
    // The rows share one scene, which works because a refused press changes nothing. The checks
    // after the loop therefore cover all the rows together.
    for (const Row& row : table) {
        const Outcome run = Run(row.line);
        EXPECT_EQ(run.status, Status::Failed) << row.line;
        EXPECT_EQ(run.failure, row.failure);
    }
    EXPECT_EQ(lockedClicks + underClicks + playClicks, 0);
    EXPECT_TRUE(probe->frames.empty()) << "a refused press still touched the screen";
}

TEST_F(ScriptRunnerTest, ExpectationsPassOrSayWhatTheySaw) {
    struct Row {
        const char* line;
        const char* seen;  // empty: the expectation holds
    };
    // An object off the screen counts as hidden just as an inactive one does, but an ambiguous
    // name fails both "visible" and "hidden" instead of passing as absent. Text is compared whole,
    // so "Hello" does not match "Hello there".
    const Row table[] = {
        {"expect on Toggle_Sound", ""},
        {"expect off Toggle_Sound", "it is on"},
        {"expect on Label", "it is not a toggle"},
        {"expect visible Button_Play", ""},
        {"expect visible Secret", "no active object Secret"},
        {"expect visible Offscreen", "it is off the screen"},
        {"expect hidden Secret", ""},
        {"expect hidden Button_Play", "it is visible"},
        {"expect hidden Offscreen", ""},
        {"expect enabled Button_Play", ""},
        {"expect disabled Button_Locked", ""},
        {"expect enabled Button_Locked", "it is disabled"},
        {"expect disabled Label", "it is not a control"},
        {"expect text Label Hello there", ""},
        {"expect text Label Hello", "it shows \"Hello there\""},
        {"expect text Button_Play Play", "it shows no text"},
        {"expect visible Button_Back", "Button_Back is ambiguous: 2 objects (Canvas/PanelA/Button_Back, "
                                       "Canvas/PanelB/Button_Back); narrow it with PARENT/Button_Back"},
        {"expect hidden Button_Back", "Button_Back is ambiguous: 2 objects (Canvas/PanelA/Button_Back, "
                                      "Canvas/PanelB/Button_Back); narrow it with PARENT/Button_Back"},
    };
    for (const Row& row : table) {
        const Outcome run = Run(row.line);
        if (*row.seen == '\0') {
            EXPECT_EQ(run.status, Status::Passed) << row.line << ": " << run.failure;
        } else {
            EXPECT_EQ(run.status, Status::Failed) << row.line;
            // The full message is the file and line, the step as written, then what was seen:
            // "t.txt:1: expect off Toggle_Sound: it is on".
            EXPECT_EQ(run.failure, std::string("t.txt:1: ") + row.line + ": " + row.seen);
        }
    }
}

TEST_F(ScriptRunnerTest, TheFirstFailedStepStopsTheScriptWithItsOwnLine) {
    const Outcome run = Run("expect on Toggle_Sound\n\n# then\nexpect off Toggle_Sound\npress Button_Play\n");
    EXPECT_EQ(run.failure, "t.txt:4: expect off Toggle_Sound: it is on");
    EXPECT_EQ(playClicks, 0) << "a step after the failure ran";
}

TEST_F(ScriptRunnerTest, AnExpectationKeepsTheFramesRunningUntilItHolds) {
    At(1.0f, [this] { sound->SetIsOn(false); });
    At(1.5f, [this] { secret->SetActive(true); });
    // The first step holds from 1.0 s and the second from 1.5 s, and only then is there an active
    // Secret to press.
    const Outcome run = Run("expect off Toggle_Sound\nexpect visible Secret\npress Secret");
    EXPECT_EQ(run.status, Status::Passed) << run.failure;
    EXPECT_GE(run.seconds, 1.5);
    // The script must move on once the state holds; waiting out a whole settle time after 1.5 s
    // would break this bound.
    EXPECT_LT(run.seconds, 1.5 + sfapp::kExpectSettleSeconds);
}

TEST_F(ScriptRunnerTest, WaitUntilWaitsForTheObjectAndFailsAfterItsTimeout) {
    At(0.4f, [this] { secret->SetActive(true); });
    const Outcome shown = Run("wait-until Secret visible 1");
    EXPECT_EQ(shown.status, Status::Passed) << shown.failure;
    EXPECT_GE(shown.seconds, 0.4);

    // The leading wait shows that the timeout counts from the start of its own step: 0.1 s plus
    // 0.5 s gives the lower bound of 0.6 s below.
    const Outcome timedOut = Run("wait 0.1\nwait-until Offscreen visible 0.5");
    EXPECT_EQ(timedOut.failure,
              "t.txt:2: wait-until Offscreen visible 0.5: not visible after 0.5 s: it is off the screen");
    EXPECT_GE(timedOut.seconds, 0.6);
    EXPECT_LT(timedOut.seconds, 1.0);
}

TEST_F(ScriptRunnerTest, WaitCountsTheRunsClock) {
    const Outcome run = Run("wait 0.5\nwait 0.25");
    EXPECT_EQ(run.status, Status::Passed);
    EXPECT_GE(run.seconds, 0.75);
    // Waits add up to 0.75 s, and the 0.1 s of slack is five frames for the steps to start and
    // finish in.
    EXPECT_LT(run.seconds, 0.85);
}

TEST_F(ScriptRunnerTest, TapDragKeyAndTypeReachTheGameAsInput) {
    const Outcome run = Run("tap 200 600\ndrag 100 300 500 300 0.1\nkey back\ntype Lone Wolf");
    EXPECT_EQ(run.status, Status::Passed) << run.failure;
    EXPECT_EQ(playClicks, 1) << "the tap at the button's centre did not click it";
    const std::vector<std::string>& f = probe->frames;
    ASSERT_GE(f.size(), 7u);
    EXPECT_EQ(f[0], "touch0@200 ");
    EXPECT_EQ(f[1], "touch3@200 ");
    EXPECT_EQ(f[2], "touch0@100 ");
    // The finger slides across frames and lifts at the end of the line.
    const auto lifted = std::find(f.begin(), f.end(), "touch3@500 ");
    ASSERT_NE(lifted, f.end());
    // The drag begins at index 2, so a lift at 4 or later leaves at least one recorded frame in
    // between.
    EXPECT_GE(lifted - f.begin(), 4) << "the drag did not take several frames";
    // The steps run in script order with no input in between, so the key's down, its up and the
    // typed text are the next three entries.
    EXPECT_EQ(*(lifted + 1), "backdown ");
    EXPECT_EQ(*(lifted + 2), "backup ");
    EXPECT_EQ(*(lifted + 3), "typed:Lone Wolf");
}

TEST_F(ScriptRunnerTest, SendDispatchesTheFlowEventOnce) {
    int started = 0;
    auto& events = sf::tween::NumberedEvents::Instance();
    events.Subscribe(EventNumber(Events::GAMESTART), {this, "test"}, [&](const std::any&) { ++started; });
    const Outcome run = Run("send GAMESTART");
    // The event table is shared through Instance and the handler refers to the local `started`, so
    // it must be removed before this test returns. The same owner pair finds it again.
    events.Unsubscribe(EventNumber(Events::GAMESTART), {this, "test"});
    EXPECT_EQ(run.status, Status::Passed);
    EXPECT_EQ(started, 1);
}

TEST_F(ScriptRunnerTest, ExpectPrefReadsTheStoreInTheStoredType) {
    sftest::TempDir data;
    sf::Prefs::Open(data.path());
    sf::Prefs::SetInt("PlayerMoney", 600);
    sf::Prefs::SetFloat("Volume", 0.3f);
    sf::Prefs::SetString("PlayerName", "Lone Wolf");
    struct Row {
        const char* line;
        const char* seen;
    };
    // The stored type decides the comparison: 600.0 does not match the integer 600, and a string
    // must match whole. A missing key fails even against 0, so no default stands in for it.
    const Row table[] = {
        {"expect pref PlayerMoney 600", ""},
        {"expect pref PlayerMoney 601", "it is 600"},
        {"expect pref PlayerMoney 600.0", "it is 600"},
        {"expect pref Volume 0.3", ""},
        {"expect pref Volume 0.35", "it is 0.3"},
        {"expect pref PlayerName Lone Wolf", ""},
        {"expect pref PlayerName Wolf", "it is the text \"Lone Wolf\""},
        {"expect pref Missing 0", "it is not set"},
    };
    for (const Row& row : table) {
        const Outcome run = Run(row.line);
        // An empty `seen` asks for an empty failure, which is how a passing row is recognised
        // here.
        const std::string wanted = *row.seen ? std::string("t.txt:1: ") + row.line + ": " + row.seen : "";
        EXPECT_EQ(run.failure, wanted) << row.line;
    }
    // Closed while `data` still exists, since the store was opened in that directory.
    sf::Prefs::Close();
}

TEST_F(ScriptRunnerTest, StepsThatNeedWhatTheRunLacksFailClearly) {
    EXPECT_EQ(Run("screenshot shot.png").failure, "t.txt:1: screenshot shot.png: nothing is drawn in a headless run");
    // `attachBot` is global, so the old value is kept and put back at the end for the tests that
    // follow.
    const auto attach = std::exchange(sfapp::attachBot, nullptr);
    EXPECT_EQ(Run("play-level").failure, "t.txt:1: play-level: the autoplay bot is not part of this build");
    // A function that does nothing is enough to get past the check for a bot and reach the next
    // refusal, that no level is running.
    sfapp::attachBot = [](sf::GameObject*) {};
    EXPECT_EQ(Run("play-level").failure, "t.txt:1: play-level: no level is being played");
    sfapp::attachBot = attach;
}

TEST_F(ScriptRunnerTest, ARunThatEndsMidStepFailsThatStep) {
    const sfapp::ScriptParse parse = sfapp::ParseScript("wait 0.1\nwait 5", "t.txt");
    ScriptRunner runner(parse.script, sfapp::ScriptClock::Game);
    // Ten frames make 0.2 s, enough to finish the 0.1 s wait and be inside the 5 s one. The runner
    // is driven by hand because Run would carry on until that wait was over.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        runner.AfterFrame();
    }
    EXPECT_EQ(runner.End("the game quit before the step finished"), Status::Failed);
    EXPECT_EQ(runner.Failure(), "t.txt:2: wait 5: the game quit before the step finished");
}

}  // namespace
