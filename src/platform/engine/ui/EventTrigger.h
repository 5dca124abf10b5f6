#pragma once
// Pointer callbacks added to any object from code: entries of (event kind -> callbacks). Like any
// handler it takes the events it lists for its object and the object's children.
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        UiEvent<PointerEventData&> callback;
    };
    std::deque<Entry> triggers;  // a deque: entries stay put while callbacks add kinds

    // The entry for a kind (created when missing).
    UiEvent<PointerEventData&>& Callback(EventTriggerType type);
    ListenerId AddListener(EventTriggerType type, UiEvent<PointerEventData&>::Handler handler) {
        return Callback(type).AddListener(std::move(handler));
    }

    void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

private:
    void Fire(EventTriggerType type, PointerEventData& data);
};

}  // namespace sf
