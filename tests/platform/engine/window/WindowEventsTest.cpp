// The window layer's events without opening a window: SDL events built by hand go through the
// same handling as polled ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/Time.h"
#include "platform/engine/window/FingerIds.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/SdlInputTranslator.h"
#include "platform/engine/window/Window.h"
#include "support/EngineFixture.h"

namespace {

using sf::TouchPhase;
using sf::Vector2;

// Builds SDL events by hand and feeds them to the window layer, checking finger ids, key names,
// coordinate conversion and the move to the background. FingerIds and SdlInputTranslator are first
// tried alone, without an engine. The other tests go through Window::HandleEvent: input from it is
// read after a frame has run, while background and quit events take effect during the call. The
// builders zero the whole event first, and finger positions are fractions of the window measured
// from its upper-left corner.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the keycode and the repeat flag are filled in; the scancode stays 0, so the key has to be
// recognised by its keycode.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// SDL sends window changes under one event type, and the inner event field says which change it
// was.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(FingerIds, SmallIdsStayWithTheirFingersAndAreReused) {
    sf::FingerIds ids;
    EXPECT_EQ(ids.Press(0x7f001234), 0);
    EXPECT_EQ(ids.Press(99), 1);
    EXPECT_EQ(ids.Press(0x7f001234), 0) << "a repeated down keeps the id";
    EXPECT_EQ(ids.Release(0x7f001234), 0);
    EXPECT_EQ(ids.Find(99), 1) << "the other finger keeps its id";
    // Id 1 is still held by finger 99, so the lowest free id is 0.
    EXPECT_EQ(ids.Press(5), 0) << "the freed id is given out again";
    EXPECT_EQ(ids.Release(1234), -1);
    // Fingers 99 and 5 are down; neither the repeated press nor the release of an unknown finger
    // changed the count.
    EXPECT_EQ(ids.DownCount(), 2);
}

TEST(SdlInputTranslator, KeyNamesAreTheGamesNames) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_w, "w"},          {SDLK_SPACE, "space"}, {SDLK_LSHIFT, "left shift"}, {SDLK_ESCAPE, "escape"},
        {SDLK_AC_BACK, "escape"}, {SDLK_F11, "f11"},   {SDLK_g, "g"},               {SDLK_RETURN, "return"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(sf::SdlInputTranslator::KeyName(key), name);

    sf::SdlInputTranslator t;
    EXPECT_FALSE(t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_w, 1)).has_value()) << "key repeats are not new presses";
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    // SDL can make mouse events out of touches and marks them with this id; translating them too
    // would report one touch as both a finger and a mouse press.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(t.Translate(fromTouch).has_value()) << "a touch's made-up click is not a mouse click";
}

class WindowEventsTest : public sftest::EngineTest {};

TEST_F(WindowEventsTest, TwoSimultaneousTouchesMapToStableIdsAndScreenPoints) {
    auto& window = engine().GetSystem<sf::Window>();
    const SDL_FingerID first = 0x10203040, second = 0x55;
    window.HandleEvent(Finger(SDL_FINGERDOWN, first, 0.25f, 0.25f));
    window.HandleEvent(Finger(SDL_FINGERDOWN, second, 0.75f, 0.5f));
    Frames(1);
    ASSERT_EQ(sf::Input::touchCount(), 2);
    EXPECT_EQ(sf::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(sf::Input::GetTouch(1).fingerId, 1);

    window.HandleEvent(Finger(SDL_FINGERUP, first, 0.25f, 0.25f));
    window.HandleEvent(Finger(SDL_FINGERMOTION, second, 0.8f, 0.5f));
    Frames(1);
    // The first frame still lists the lifted finger as ended, so the count drops to 1 only after a
    // second one.
    Frames(1);
    ASSERT_EQ(sf::Input::touchCount(), 1);
    EXPECT_EQ(sf::Input::GetTouch(0).fingerId, 1) << "the second finger keeps its id after the first lifts";

    window.HandleEvent(Finger(SDL_FINGERDOWN, 0x999, 0.5f, 0.0f));
    Frames(1);
    ASSERT_EQ(sf::Input::touchCount(), 2);
    // Touches are listed in order of arrival, not by id, so the new finger comes second although
    // its id is 0.
    EXPECT_EQ(sf::Input::GetTouch(1).fingerId, 0) << "a new finger takes the freed id";

    // Without an open window the drawable size is the fallback 1 x 1; with the translator alone
    // the flip to y-up screen points shows.
    sf::SdlInputTranslator t;
    t.SetSizes({640, 360}, {1280, 720});
    const auto e = t.Translate(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.25f));
    ASSERT_TRUE(e.has_value());
    // x is 0.25 x 1280 = 320; y is 0.25 x 720 = 180 from the top, which is 720 - 180 = 540 from
    // the bottom.
    EXPECT_EQ(e->position, Vector2(320, 540));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 60;
    move.motion.xrel = 4;
    move.motion.yrel = 2;
    const auto m = t.Translate(move);
    ASSERT_TRUE(m.has_value());
    // The drawable has two pixels per window point: x is 100 x 2 = 200, y is 720 - 60 x 2 = 600.
    EXPECT_EQ(m->position, Vector2(200, 600)) << "window points become drawable pixels from the bottom";
    EXPECT_EQ(m->delta, Vector2(8, -4)) << "moving down the window is a negative y delta";
}

// Records what the engine tells scripts about focus and pausing.
class LifecycleProbe : public sf::Component {
public:
    // Both callbacks write to one list, so the order between focus and pause changes can be
    // checked.
    std::vector<std::string> events;

protected:
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

TEST_F(WindowEventsTest, BackgroundStopsGameTimeFlushesAndRestoresOnReturn) {
    auto* probe = sf::CreateObject("Probe")->AddComponent<LifecycleProbe>();
    auto& window = engine().GetSystem<sf::Window>();
    int flushes = 0;
    window.onBackground = [&] { ++flushes; };
    // A scale other than 1 shows that the return brings back the saved value instead of resetting
    // to normal speed.
    sf::Time::SetTimeScale(0.5f);

    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(window.InBackground());
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    EXPECT_EQ(flushes, 1);
    const float before = sf::Time::time();
    Frames(10);
    EXPECT_EQ(sf::Time::time(), before) << "game time stands still in the background";
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Taken as a second entry, this event would flush again and could save the current scale of 0
    // as the one to restore, leaving game time stopped after the return.
    window.HandleEvent(background);  // the system saying it too changes nothing more
    EXPECT_EQ(flushes, 1);

    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(window.InBackground());
    EXPECT_EQ(sf::Time::timeScale(), 0.5f) << "the time scale from before comes back";
    // The background was announced twice, yet scripts hear one pause and one resume.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(engine().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window.HandleEvent(quit);
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(WindowEventsTest, KeysFromTheWindowReachInputAndTheBackKeyIsEscape) {
    auto& window = engine().GetSystem<sf::Window>();
    // SDL reports Android's back button with this keycode.
    window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_e));
    Frames(1);
    EXPECT_TRUE(sf::Input::GetKeyDown("escape"));
    EXPECT_TRUE(sf::Input::GetKey("e"));
    window.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_e));
    Frames(1);
    EXPECT_TRUE(sf::Input::GetKeyUp("e"));
    EXPECT_FALSE(window.IsFullscreen());
    window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_F11));  // no window open: nothing to switch
    EXPECT_FALSE(window.IsFullscreen());
}

}  // namespace
