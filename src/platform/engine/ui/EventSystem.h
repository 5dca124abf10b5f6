#pragma once
// Turns queued pointer input into pointer events on interface objects, each pointer id on its
// own, at the start of every frame (before the scripts' Update). Rules:
// - down goes to the object under the pointer (first with a down handler, from the hit object
//   up through its ancestors; failing that the first with a click handler): the pressed object;
// - up goes to the pressed object, even when the pointer slid off it;
// - click goes to the pressed object after the up, only when released over it (the click
//   handler found from the object under the pointer is the pressed object) and no drag by
//   another object took the press over. Order for a press and release: down, up, click;
// - enter / exit are sent as the pointer moves onto and off objects (to each object of the
//   hierarchy entered or left); a touch that lifts also exits; the mouse keeps hovering;
// - drags: the first object with a drag handler above the pressed point gets begin-drag once the
//   pointer has moved kDragThreshold reference pixels, then every drag, and end-drag after the
//   up; when that object is not the pressed object, the pressed object gets its up at once and
//   no click (a scroll view takes over a touch that started on one of its buttons).
// Input is dispatched after systems with a lower Order() (the window layer) have queued theirs.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/UiInput.h"

namespace sf {

class InputField;

class EventSystem : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // reference pixels
    static constexpr int kOrder = 100;

    static EventSystem& Get();

    int Order() const override { return kOrder; }
    void BeginFrame() override;
    void LateUpdate() override;

    // Dispatches everything queued so far, now.
    void ProcessQueue();

    // Whether this pointer is down or hovering over an interface raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    // Touches currently down.
    int TouchCount() const;
    bool IsPointerDown(int pointerId) const;
    // The state of a pointer known to the system (down, or the hovering mouse), or null.
    const PointerEventData* Pointer(int pointerId) const;
    InputField* FocusedInputField() const { return focused_.Get(); }
    void SetFocusedInputField(InputField* field);

    // One queued input (UiInput builds them).
    struct Input {
        enum Kind { Down, Move, Up, Text, Key } kind = Move;
        int pointerId = 0;
        Vector2 position{0, 0};
        std::string text;
        UiKey key = UiKey::Return;
    };
    void Enqueue(Input input) { queue_.push_back(std::move(input)); }

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };
    PointerState& StateFor(int pointerId, Vector2 position);
    void Dispatch(const Input& in);
    void HandleDown(PointerState& p);
    void HandleMove(PointerState& p);
    void HandleUp(PointerState& p);
    void UpdateHover(PointerState& p, GameObject* over);
    void StartDragIfMoved(PointerState& p);
    void DispatchText(const Input& in);
    void DispatchKey(const Input& in);
    void DropFocusUnless(GameObject* pressed);

    std::vector<Input> queue_;
    std::map<int, PointerState> pointers_;
    Ref<InputField> focused_;
    bool processing_ = false;
};

}  // namespace sf
