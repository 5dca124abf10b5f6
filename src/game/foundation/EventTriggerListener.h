#pragma once
// Interface wiring used by every window and panel: click and toggle handlers that play the button
// sound first, pointer-event entries on an object's event trigger, and a per-object pointer
// relay with optional callbacks for click, enter, down, exit and up.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace sf {
class Button;
class GameObject;
class Toggle;
}  // namespace sf

class EventTriggerListener : public sf::Component,
                             public sf::IPointerClickHandler,
                             public sf::IPointerEnterHandler,
                             public sf::IPointerDownHandler,
                             public sf::IPointerExitHandler,
                             public sf::IPointerUpHandler {
public:
    using PointerCallback = std::function<void(sf::GameObject*, std::int32_t)>;

    // --- static wiring ---
    // Appends one click handler (nothing when `button` is missing): the button sound when
    // `isNeedClickAudio`, then `listener`. Registering twice runs it twice.
    static void OnClickAddListener(sf::Button* button, std::function<void()> listener, bool isNeedClickAudio = true);
    template <class P1>
    static void OnClickAddListener(sf::Button* button, std::function<void(P1)> listener, P1 p1,
                                   bool isNeedClickAudio = true) {
        OnClickAddListener(button, Bound(std::move(listener), p1), isNeedClickAudio);
    }
    template <class P1, class P2>
    static void OnClickAddListener(sf::Button* button, std::function<void(P1, P2)> listener, P1 p1, P2 p2,
                                   bool isNeedClickAudio = true) {
        OnClickAddListener(button, Bound(std::move(listener), p1, p2), isNeedClickAudio);
    }
    template <class P1, class P2, class P3>
    static void OnClickAddListener(sf::Button* button, std::function<void(P1, P2, P3)> listener, P1 p1, P2 p2, P3 p3,
                                   bool isNeedClickAudio = true) {
        OnClickAddListener(button, Bound(std::move(listener), p1, p2, p3), isNeedClickAudio);
    }

    // Appends a value-changed handler: the button sound when `isNeedClickAudio`, then `listener`
    // with the toggle's new value.
    static void OnToggleValueChangedListener(sf::Toggle* toggle, std::function<void(bool)> listener,
                                             bool isNeedClickAudio = true);

    // Adds to the object's event trigger (created when missing) an entry for `type` that calls
    // `listener` with the values captured here.
    static void AddEventListener(sf::EventTriggerType type, sf::GameObject* go, std::function<void()> listener);
    template <class P1>
    static void AddEventListener(sf::EventTriggerType type, sf::GameObject* go, std::function<void(P1)> listener,
                                 P1 p1) {
        AddEventListener(type, go, Bound(std::move(listener), p1));
    }
    template <class P1, class P2>
    static void AddEventListener(sf::EventTriggerType type, sf::GameObject* go, std::function<void(P1, P2)> listener,
                                 P1 p1, P2 p2) {
        AddEventListener(type, go, Bound(std::move(listener), p1, p2));
    }
    template <class P1, class P2, class P3>
    static void AddEventListener(sf::EventTriggerType type, sf::GameObject* go,
                                 std::function<void(P1, P2, P3)> listener, P1 p1, P2 p2, P3 p3) {
        AddEventListener(type, go, Bound(std::move(listener), p1, p2, p3));
    }

    // The object's pointer relay, added when it has none.
    static EventTriggerListener* Get(sf::GameObject* go);

    // Plays the button sound through the scene's audio manager, when there is one.
    static void PlayClickAudio();

    // --- the relay ---
    PointerCallback onClick;
    PointerCallback onEnter;
    PointerCallback onPointDown;
    PointerCallback onExit;
    PointerCallback onUp;
    std::int32_t pos = 0;

    void OnPointerClick(sf::PointerEventData&) override { Relay(onClick); }
    void OnPointerEnter(sf::PointerEventData&) override { Relay(onEnter); }
    void OnPointerDown(sf::PointerEventData&) override { Relay(onPointDown); }
    void OnPointerExit(sf::PointerEventData&) override { Relay(onExit); }
    void OnPointerUp(sf::PointerEventData&) override { Relay(onUp); }

private:
    template <class F, class... P>
    static std::function<void()> Bound(F listener, P... values) {
        if (!listener) return nullptr;
        return [listener = std::move(listener), values...] { listener(values...); };
    }
    void Relay(const PointerCallback& callback) {
        if (callback) callback(gameObject(), pos);
    }
};
