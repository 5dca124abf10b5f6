#pragma once
// Operates the interface like a finger, for tests and the bot. Every call goes through the same
// queue as real touches (UiInput); the events are dispatched at the start of the next frame, or
// at once with Flush(). Objects are named as Engine::Find names them (active objects), or by a
// path "Root/Child/Leaf"; the finger lands on the centre of the object's rect.
#include <string>

#include "platform/engine/Math.h"

namespace sf {

class GameObject;

class UiDriver {
public:
    // Down and up at the object's centre. False (and nothing queued) when it is not found.
    static bool Press(const std::string& objectName, int pointerId = 0);
    static bool Down(const std::string& objectName, int pointerId = 0);
    static bool Up(const std::string& objectName, int pointerId = 0);
    // Down at `from`, `steps` moves evenly to `to`, up at `to` (screen points or object centres).
    static void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
    static bool Drag(const std::string& fromObject, const std::string& toObject, int steps = 5, int pointerId = 0);
    // Moves without lifting (a held finger that slides).
    static void Move(Vector2 to, int pointerId = 0);
    // Text for the focused input field, then optionally Return.
    static void Type(const std::string& utf8, bool pressReturn = false);
    static void Flush();

    static GameObject* FindObject(const std::string& nameOrPath);
    // The object's centre as a screen point (layouts applied first).
    static bool CenterOf(const std::string& nameOrPath, Vector2& screenPoint);
    // The object's names from its root down: "Root/Child/Leaf".
    static std::string PathOf(const GameObject* object);
    // Every visible text, front-most last, one line each: "path: text".
    static std::string Dump();
};

}  // namespace sf
