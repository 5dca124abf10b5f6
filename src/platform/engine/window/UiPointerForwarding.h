#pragma once
// Hands pointers and typed text from the input layer to the interface's pointer queue.
#include <string>

#include "platform/engine/Math.h"

namespace sf::uiforward {

enum class PointerAction { Down, Move, Up };

// Makes sure the interface's event system runs, so pointers queued in a frame are dispatched
// in that same frame.
void Attach();
void Pointer(PointerAction action, int pointerId, Vector2 screenPos);
void Text(const std::string& utf8);
// Keys the interface's text fields react to (backspace, return, escape); others are ignored.
void Key(const std::string& keyName);

}  // namespace sf::uiforward
