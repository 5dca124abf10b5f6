/*
 * Packs each pointer, text or key action into one input record and hands it to the event system's
 * queue. Nothing is dispatched here. All kinds share that queue, so a press on a field followed by
 * typing keeps its order.
 */
#include "platform/engine/ui/UiInput.h"

#include "platform/engine/ui/EventSystem.h"

namespace sf {
namespace {
void Pointer(EventSystem::Input::Kind kind, int pointerId, Vector2 position) {
    // Only the fields that belong to the kind are filled in; the others keep their defaults.
    EventSystem::Input in;
    in.kind = kind;
    in.pointerId = pointerId;
    in.position = position;
    EventSystem::Get().Enqueue(std::move(in));
}
}  // namespace

void UiInput::PointerDown(int pointerId, Vector2 screenPos) { Pointer(EventSystem::Input::Down, pointerId, screenPos); }
void UiInput::PointerMove(int pointerId, Vector2 screenPos) { Pointer(EventSystem::Input::Move, pointerId, screenPos); }
void UiInput::PointerUp(int pointerId, Vector2 screenPos) { Pointer(EventSystem::Input::Up, pointerId, screenPos); }

void UiInput::TextInput(const std::string& utf8) {
    EventSystem::Input in;
    in.kind = EventSystem::Input::Text;
    in.text = utf8;
    EventSystem::Get().Enqueue(std::move(in));
}

void UiInput::KeyDown(UiKey key) {
    EventSystem::Input in;
    in.kind = EventSystem::Input::Key;
    in.key = key;
    EventSystem::Get().Enqueue(std::move(in));
}

}  // namespace sf
