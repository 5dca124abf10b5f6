#include "platform/engine/ui/EventTrigger.h"

namespace sf {

UiEvent<PointerEventData&>& EventTrigger::Callback(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    // By index: a callback may add entries for other kinds meanwhile.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
}

}  // namespace sf
