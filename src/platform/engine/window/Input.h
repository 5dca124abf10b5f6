#pragma once
// What the game reads of the keyboard, mouse and touch screen this frame. Keys are named as in
// KeyNames.h ("w", "space", "left shift", "escape"); the back key of a phone reads as "escape".
// Mouse buttons: 0 left, 1 right, 2 middle. Positions are screen points (origin lower-left, y up).
//
// Without a window (headless runs, tests) the same facade answers from injected input: Inject*
// queues an event that takes effect at the start of the next frame, exactly like a real one,
// and injected touches and clicks reach the interface's pointer queue too.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/window/Touch.h"

namespace sf {

class Input {
public:
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Mouse movement this frame in pixels, y up.
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    // The i-th finger on the screen (0 <= i < touchCount()); a default touch outside that range.
    static Touch GetTouch(int index);
    // Text typed this frame (UTF-8).
    static std::string inputString();

    // Injection, taking effect next frame.
    static void InjectKey(std::string_view name, bool down);
    static void InjectMouseButton(int button, bool down);
    // Moves the mouse to a screen point; the delta is how far it went unless given.
    static void InjectMousePosition(Vector2 screenPoint);
    static void InjectMouseDelta(Vector2 delta);
    static void InjectScroll(Vector2 delta);
    // Began, Moved or Ended (Canceled) for a finger id of the game's own (0, 1, ...).
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPoint);
    static void InjectText(const std::string& utf8);
};

}  // namespace sf
