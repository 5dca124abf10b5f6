/*
 * Pins down when the engine calls each hook of a component and how long objects live. Recorders
 * append to one shared event list, and Take hands that list over and empties it, so an expectation
 * covers only what happened since the previous Take. Tests build objects, advance time with
 * Frames, and compare the list or counters kept by small local components. Many of them run a
 * first frame and discard its events, so that Awake, OnEnable and Start are out of the way before
 * the behaviour under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

using namespace sf;

namespace {
// Shared by all recorders, so that the order of calls between different objects shows, not only
// the order within one. Being global it outlives a single test, which is why SetUp empties it.
std::vector<std::string> g_events;

// Records every lifecycle call as "name:Hook".
class Recorder : public Component {
public:
    std::string label;
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    void Awake() override { g_events.push_back(label + ":Awake"); }
    void OnEnable() override { g_events.push_back(label + ":OnEnable"); }
    void Start() override { g_events.push_back(label + ":Start"); }
    void Update() override {
        g_events.push_back(label + ":Update");
        if (onUpdate) {
            auto once = std::move(onUpdate);  // each test action runs once
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly. Doing this before the call lets an action install a follow-up for the
            // next frame without it being wiped afterwards.
            onUpdate = nullptr;
            once();
        }
    }
    void LateUpdate() override { g_events.push_back(label + ":LateUpdate"); }
    void OnDisable() override { g_events.push_back(label + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(label + ":OnDestroy"); }
    // Runs inside Update, after the Update event is recorded, so whatever the action sets off
    // appears later in the list.
    std::function<void()> onUpdate;
};

class Lifecycle : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    // Reading also resets. A call whose result is ignored is how the tests drop the events of
    // their preparation.
    std::vector<std::string> Take() {
        auto e = g_events;
        g_events.clear();
        return e;
    }
};
}  // namespace

TEST_F(Lifecycle, OrderOfAFreshObjectOverTwoFrames) {
    GameObject* o = CreateObject("a");
    o->AddComponent<Recorder>("a");
    // Both hooks have run by the time AddComponent returns, before any frame. Start waits for the
    // first frame and does not repeat in the second.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* spawner = CreateObject("spawner");
    auto* r = spawner->AddComponent<Recorder>("s");
    Frames(1);
    Take();
    r->onUpdate = [&] {
        CreateObject("child")->AddComponent<Recorder>("c");
    };
    Frames(1);
    // Awake and OnEnable at creation, but no Start or Update in the frame that made it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"s:Update", "c:Awake", "c:OnEnable", "s:LateUpdate"}));
    Frames(1);
    // The child's Start comes before the spawner's Update: Starts that are due run ahead of the
    // frame's Updates, and both Updates run ahead of both LateUpdates.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:Start", "s:Update", "c:Update", "s:LateUpdate", "c:LateUpdate"}));
}

TEST_F(Lifecycle, DisabledAndDestroyedMidFrameGetNoFurtherCalls) {
    GameObject* a = CreateObject("a");
    auto* ra = a->AddComponent<Recorder>("a");
    GameObject* b = CreateObject("b");
    b->AddComponent<Recorder>("b");
    GameObject* c = CreateObject("c");
    c->AddComponent<Recorder>("c");
    Frames(1);
    Take();
    // Object a was created first and updates first, so b and c are still waiting for their Update
    // of this frame when the action runs.
    ra->onUpdate = [&] {
        b->SetActive(false);
        Destroy(c);
    };
    Frames(1);
    // b is disabled at once; c stays until the end of the frame but is not updated again.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Update", "b:OnDisable", "a:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
    // Coming back calls OnEnable at once, inside SetActive, and does not repeat Awake. By now c is
    // gone and its pointer must not be used.
    b->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b:OnEnable"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackAwakeUntilActivated) {
    GameObject* parent = CreateObject("parent");
    parent->SetActive(false);
    // The child itself is never switched off. The inactive parent alone holds back its Awake, and
    // activating the parent then runs both hooks without needing a frame.
    GameObject* child = CreateObject("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    Frames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentWakesButIsNotEnabledOrUpdated) {
    GameObject* o = CreateObject("o");
    auto r = std::make_unique<Recorder>("r");
    // Disabled before it is attached, since attaching an enabled recorder to an active object
    // calls OnEnable straight away. Unlike an inactive object, a disabled component still gets its
    // Awake.
    r->SetEnabled(false);
    o->AddComponent(std::move(r));
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r:Awake"}));
}

// Quiet frames skip the search for scripts due their Start; enabling one ends the quiet.
TEST_F(Lifecycle, AScriptEnabledAfterQuietFramesStartsBeforeItsFirstUpdate) {
    GameObject* o = CreateObject("o");
    auto r = std::make_unique<Recorder>("r");
    r->SetEnabled(false);
    // AddComponent takes over ownership, so this pointer is the one to use from here on; r is
    // empty after the move.
    auto* recorder = static_cast<Recorder*>(o->AddComponent(std::move(r)));
    Frames(3);
    Take();
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

// A script with only some of the per-frame calls of its own keeps getting those, every frame.
TEST_F(Lifecycle, AScriptGetsEveryPerFrameCallItHasAndNoneItLacks) {
    struct LateOnly : Component {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    struct FixedAndUpdate : Component {
        int fixed = 0, updates = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++updates; }
    };
    GameObject* o = CreateObject("o");
    auto* late = o->AddComponent<LateOnly>();
    auto* both = o->AddComponent<FixedAndUpdate>();
    // The usual frame of the fixture is as long as one fixed step, 0.02 seconds, so the
    // FixedUpdate count matches the frame count.
    Frames(3);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(both->updates, 3);
    EXPECT_EQ(both->fixed, 3);

    // An object whose components have no per-frame calls is passed over once they showed so; a
    // script added to it later gets its calls all the same.
    struct Quiet : Component {};
    GameObject* quiet = CreateObject("quiet");
    quiet->AddComponent<Quiet>();
    Frames(3);
    auto* added = quiet->AddComponent<FixedAndUpdate>();
    auto* addedLate = quiet->AddComponent<LateOnly>();
    Frames(2);
    EXPECT_EQ(added->updates, 2);
    EXPECT_EQ(added->fixed, 2);
    EXPECT_EQ(addedLate->late, 2);
}

TEST_F(Lifecycle, WeakReferencesReadEmptyOnceDestroyed) {
    GameObject* parent = CreateObject("parent");
    GameObject* child = CreateObject("child", &parent->transform());
    auto* comp = child->AddComponent<Recorder>("c");
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<Recorder> refComp(comp);
    Ref<Transform> refTransform(&child->transform());
    // Destroying the parent takes along its child, the child's component and the child's
    // transform. Each of the four references has to notice this by itself.
    Destroy(parent);
    EXPECT_TRUE(refChild) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_FALSE(refTransform);
    EXPECT_EQ(refComp.Get(), nullptr);
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* o = CreateObject("o");
    auto* r = o->AddComponent<Recorder>("r");
    Ref<Recorder> ref(r);
    Destroy(r);
    // The object stops reporting the component as soon as Destroy is called, although the
    // component lives on until the end of the frame, as the reference shows.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(o->Components().empty());
    // No Start or Update appears, because the component was marked for destruction before its
    // first frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* o = CreateObject("o");
    Ref<GameObject> ref(o);
    Destroy(o, 1.0f);
    // At 0.02 seconds a frame, 49 frames make 0.98 seconds, just short of the delay; the fiftieth
    // reaches 1.0.
    Frames(49);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FindSkipsInactiveAndTagsKeepCreationOrder) {
    GameObject* a = CreateObject("spawn1");
    a->SetTag("spwan");
    GameObject* b = CreateObject("spawn2");
    b->SetTag("spwan");
    GameObject* hidden = CreateObject("hidden");
    hidden->SetTag("spwan");
    hidden->SetActive(false);
    // The hidden object carries the same tag but is inactive, so it is left out here and by Find
    // below.
    EXPECT_EQ(engine().FindGameObjectsWithTag("spwan"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(Find("hidden"), nullptr);
    EXPECT_EQ(Find("spawn2"), b);
}

TEST_F(Lifecycle, MessagesReachEveryComponentAndReportAMissingReceiver) {
    struct Listener : Component {
        int value = 0;
        bool OnMessage(std::string_view name, const std::any& arg) override {
            if (name != "SetIdleBehavioueType") return false;
            // any_cast throws unless the stored type is exactly int, so a sender has to pass an
            // int, as the 3 below is.
            value = std::any_cast<int>(arg);
            return true;
        }
    };
    GameObject* o = CreateObject("enemy");
    auto* l = o->AddComponent<Listener>();
    EXPECT_TRUE(o->SendMessage("SetIdleBehavioueType", 3));
    EXPECT_EQ(l->value, 3);
    // Has to exist before the message is sent, or the logged line would not be caught.
    sf::log::Capture capture;
    EXPECT_FALSE(o->SendMessage("Nobody", {}, true));
    EXPECT_TRUE(capture.Contains("Nobody"));
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneLoad) {
    SceneManager::Register("One", [] { CreateObject("sceneObject"); });
    SceneManager::Register("Two", [] {});
    SceneManager::LoadScene("One");
    // The load takes effect during a frame. Without this one, keeper would be created while the
    // scene is still due to be replaced.
    Frames(1);
    GameObject* keeper = CreateObject("keeper");
    CreateObject("keeperChild", &keeper->transform());
    // Only the root is marked; its child survives along with it.
    engine().DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Two");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Two");
    EXPECT_EQ(Find("sceneObject"), nullptr);
    EXPECT_NE(Find("keeper"), nullptr);
    EXPECT_NE(Find("keeperChild"), nullptr);
}

// Quitting closes the active scene the way leaving it does: its objects are disabled and
// destroyed while the run-wide objects they may still call are alive, and only then do those go.
TEST_F(Lifecycle, QuittingClosesTheSceneBeforeTheRunWideObjects) {
    GameObject* keeper = CreateObject("keeper");
    keeper->AddComponent<Recorder>("keeper");
    engine().DontDestroyOnLoad(keeper);
    CreateObject("sceneObject")->AddComponent<Recorder>("scene");
    Frames(1);
    Take();
    // The keeper was created first yet goes last, so the order comes from being run-wide and not
    // from age. Both object pointers are dead after this call.
    Engine::Reset();
    EXPECT_EQ(Take(), (std::vector<std::string>{"scene:OnDisable", "scene:OnDestroy", "keeper:OnDisable",
                                                "keeper:OnDestroy"}));
}

// A long stall (a second in one frame) runs a bounded number of physics steps, and the frames
// after it do not replay the steps it skipped.
TEST_F(Lifecycle, AStallRunsABoundedNumberOfFixedStepsAndIsNotReplayed) {
    struct FixedCounter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = CreateObject("counter")->AddComponent<FixedCounter>();
    Frames(1);
    counter->steps = 0;
    Frames(1, 1.0f);  // fifty steps' worth
    // One second is due 50 steps of 0.02. Eight run and the other 42 are dropped, so the three
    // usual frames below give one step each and no backlog.
    EXPECT_EQ(counter->steps, 8);
    counter->steps = 0;
    Frames(3);
    EXPECT_EQ(counter->steps, 3);
}
