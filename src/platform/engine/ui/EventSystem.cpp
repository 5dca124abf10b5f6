/*
 * Turns queued pointer, text and key input into calls on the pointer handlers and the focused
 * input field. BeginFrame rebuilds the layouts and drains the queue; Dispatch updates the
 * PointerState of the input's pointer id and passes it to HandleDown, HandleMove or HandleUp.
 * These raycast for the object under the pointer and keep the press, drag and hover targets in
 * that state between events. Handlers can change the scene, so the targets are held as refs and
 * looked up when needed.
 */
#include "platform/engine/ui/EventSystem.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UiRaycaster.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {
namespace {
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject* o) {
    // Gathered before any call, so a handler that adds or removes components does not disturb the
    // walk.
    std::vector<Ref<Component>> out;
    if (!o) return out;
    for (const auto& c : o->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) out.emplace_back(c.get());
    return out;
}

// Calls `call` on every live handler of kind H on the object itself. True when there was one.
template <class H, class Fn>
bool Execute(GameObject* o, Fn&& call) {
    auto handlers = HandlersOn<H>(o);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;  // an earlier handler may have switched it off
        // A throwing handler is logged and the rest still run, so the state changes that follow in
        // the caller are still made.
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            log::Error(std::string("Pointer handler on ") + o->Name() + " failed: " + e.what());
        }
    }
    return !handlers.empty();
}

// The first object, from `start` up through its ancestors, with a handler of kind H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& call) {
    // Only the nearest object with such a handler is called; the event does not climb further.
    GameObject* target = HandlerObject<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

// The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Null when either side is null or they share no ancestor, and UpdateHover then walks to the
    // top.
    for (Transform* ta = a ? &a->transform() : nullptr; ta; ta = ta->Parent())
        for (Transform* tb = b ? &b->transform() : nullptr; tb; tb = tb->Parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

PointerButton ButtonOf(int pointerId) {
    if (pointerId == kMouseRight) return PointerButton::Right;
    if (pointerId == kMouseMiddle) return PointerButton::Middle;
    return PointerButton::Left;
}
}  // namespace

EventSystem& EventSystem::Get() { return Engine::Get().GetSystem<EventSystem>(); }

void EventSystem::BeginFrame() {
    // Layouts must be current before the queue is processed, since the raycasts depend on where
    // things are.
    LayoutGroup::RebuildAll();
    ProcessQueue();
}

void EventSystem::LateUpdate() { LayoutGroup::RebuildAll(); }

void EventSystem::ProcessQueue() {
    if (processing_) return;  // a handler flushing the queue: the running loop takes it
    processing_ = true;
    while (!queue_.empty()) {
        std::vector<Input> batch;
        // Input queued by a handler lands in the emptied queue_ and is taken by the next turn of
        // the outer loop.
        batch.swap(queue_);
        for (const Input& in : batch) {
            if (in.kind == Input::Text) DispatchText(in);
            else if (in.kind == Input::Key) DispatchKey(in);
            else Dispatch(in);
        }
    }
    processing_ = false;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId, Vector2 position) {
    auto [it, fresh] = pointers_.try_emplace(pointerId);
    // A new pointer starts at its own position, so its first delta is zero.
    if (fresh) {
        it->second.data.pointerId = pointerId;
        it->second.data.button = ButtonOf(pointerId);
        it->second.data.position = position;
    }
    return it->second;
}

void EventSystem::Dispatch(const Input& in) {
    PointerState* p = &StateFor(in.pointerId, in.position);
    p->data.delta = in.position - p->data.position;
    p->data.position = in.position;
    p->data.used = false;
    switch (in.kind) {
        case Input::Down:
            if (p->down) {
                HandleUp(*p);  // a lost release: finish that press first
                // Releasing a touch erases its entry, so the old p would dangle; a mouse entry
                // survives and is found again.
                p = &StateFor(in.pointerId, in.position);
            }
            HandleDown(*p);
            break;
        default:
            HandleMove(*p);
            break;
        case Input::Up:
            // On a release without a press, a touch entry is dropped so it does not linger, while
            // the mouse keeps its entry for hovering.
            if (p->down) HandleUp(*p);
            else if (p->data.IsTouch()) pointers_.erase(in.pointerId);
            break;
    }
}

void EventSystem::HandleDown(PointerState& p) {
    PointerEventData& d = p.data;
    d.delta = {0, 0};
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    GameObject* over = UiRaycaster::Raycast(d.position);
    d.pointerCurrentRaycast = over;
    UpdateHover(p, over);
    // Runs before the down handlers, so focus set by one of them is not dropped again.
    DropFocusUnless(over);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses still becomes the press target.
    if (!pressed) pressed = HandlerObject<IPointerClickHandler>(over);
    d.pointerPress = pressed;
    d.pointerDrag = HandlerObject<IDragHandler>(over);
    p.down = true;
}

void EventSystem::HandleMove(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* over = UiRaycaster::Raycast(d.position);
    d.pointerCurrentRaycast = over;
    UpdateHover(p, over);
    if (!p.down) return;
    // The move that crosses the threshold starts the drag and also delivers the first OnDrag.
    StartDragIfMoved(p);
    if (d.dragging)
        if (GameObject* target = d.pointerDrag.Get()) Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::StartDragIfMoved(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* target = d.pointerDrag.Get();
    if (d.dragging || !target) return;
    // Measured from the press, not from the last move, so slow movement adds up.
    const Vector2 moved = d.CanvasPosition() - UiScreen::ScreenToCanvas(d.pressPosition);
    if (glm::length(moved) < kDragThreshold) return;
    Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // Another object (a scroll view around a button) takes the touch over: the button is
    // released now and will not be clicked.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != target) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // Cleared so HandleUp does not send a second OnPointerUp.
        d.pointerPress.Reset();
    }
}

void EventSystem::HandleUp(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* over = UiRaycaster::Raycast(d.position);
    d.pointerCurrentRaycast = over;
    if (GameObject* pressed = d.pointerPress.Get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // The up handler may have destroyed the target, so it is looked up again. The release must
        // also resolve to the same click handler: releasing on a child of the pressed button that
        // has no click handler of its own counts, releasing on a neighbouring button does not.
        if (d.eligibleForClick && d.pointerPress.Get() == pressed && HandlerObject<IPointerClickHandler>(over) == pressed)
            Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (GameObject* target = d.pointerDrag.Get(); target && d.dragging)
        Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
    p.down = false;
    if (d.IsTouch()) {
        // A lifted finger is gone: it leaves whatever it was over.
        UpdateHover(p, nullptr);
        // Copied because d lives in the entry being erased; p and d are gone after this, so
        // callers must not touch them.
        const int id = d.pointerId;
        pointers_.erase(id);
    } else {
        UpdateHover(p, over);
    }
}

void EventSystem::UpdateHover(PointerState& p, GameObject* over) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == over) return;
    // Shared ancestors hear nothing: going from a label in button A to button B in the same panel
    // exits the label and A, then enters B, but not the panel.
    GameObject* root = CommonRoot(old, over);
    d.pointerEnter = over;
    for (Transform* t = old ? &old->transform() : nullptr; t && t->gameObject() != root; t = t->Parent())
        Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (Transform* t = over ? &over->transform() : nullptr; t && t->gameObject() != root; t = t->Parent())
        Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::DropFocusUnless(GameObject* pressed) {
    InputField* field = focused_.Get();
    if (!field) return;
    if (pressed && pressed->transform().IsChildOf(field->transform())) return;
    if (pressed == field->gameObject()) return;
    SetFocusedInputField(nullptr);
}

void EventSystem::SetFocusedInputField(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) return;
    // Set before the two calls, so a call back into this method for the same field returns at
    // once.
    focused_ = field;
    if (old) old->DeactivateInputField();
    if (field) field->ActivateInputField();
}

void EventSystem::DispatchText(const Input& in) {
    // focused_ may still name a field whose edit has ended, so the field is asked as well.
    if (InputField* field = focused_.Get(); field && field->isFocused()) field->AppendText(in.text);
}

void EventSystem::DispatchKey(const Input& in) {
    InputField* field = focused_.Get();
    if (!field || !field->isFocused()) return;
    if (in.key == UiKey::Backspace) field->Backspace();
    else field->DeactivateInputField();  // Return and Escape both end the edit
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter;
}

int EventSystem::TouchCount() const {
    int count = 0;
    for (const auto& [id, p] : pointers_)
        if (id >= 0 && p.down) ++count;
    return count;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The result points into the stored entry, so for a touch it is invalid once the release has
    // been handled.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace sf
