/*
 * Attaches handlers to buttons, toggles and event triggers, and finds or adds the per-object
 * relay. The header's overloads with parameters bind their values first and end up in the plain
 * versions here. A missing target is ignored, and an empty listener is checked for when the event
 * fires.
 */
#include "game/foundation/EventTriggerListener.h"

#include "game/foundation/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"

void EventTriggerListener::PlayClickAudio() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
}

void EventTriggerListener::OnClickAddListener(sf::Button* button, std::function<void()> listener,
                                              bool isNeedClickAudio) {
    if (!button) return;
    button->onClick.AddListener([listener = std::move(listener), isNeedClickAudio] {
        // The sound is decided apart from the listener, so a button with an empty listener still
        // clicks audibly.
        if (isNeedClickAudio) PlayClickAudio();
        if (listener) listener();
    });
}

void EventTriggerListener::OnToggleValueChangedListener(sf::Toggle* toggle, std::function<void(bool)> listener,
                                                        bool isNeedClickAudio) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([listener = std::move(listener), isNeedClickAudio](bool isOn) {
        if (isNeedClickAudio) PlayClickAudio();
        if (listener) listener(isOn);
    });
}

void EventTriggerListener::AddEventListener(sf::EventTriggerType type, sf::GameObject* go,
                                            std::function<void()> listener) {
    if (!go) return;
    // The pointer data is dropped here; a listener that needs the object uses the relay instead.
    go->GetOrAddComponent<sf::EventTrigger>()->AddListener(type, [listener = std::move(listener)](sf::PointerEventData&) {
        if (listener) listener();
    });
}

EventTriggerListener* EventTriggerListener::Get(sf::GameObject* go) {
    if (!go) return nullptr;
    // Callers for one object share one relay, so assigning a callback such as onClick replaces the
    // earlier one.
    if (auto* relay = go->GetComponent<EventTriggerListener>()) return relay;
    return go->AddComponent<EventTriggerListener>();
}
