/*
 * Turns a click on a UI button into a numbered flow event, followed by an optional sound. Load
 * fills in the event and clip, Awake settles which button to use, and the enable and disable hooks
 * add and remove the listener under one key, so a disabled script no longer reacts.
 */
#include "game/foundation/ButtonClick.h"

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/AudioManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/NumberedEvents.h"

void ButtonClick::Load(const sf::Fields& f) {
    int id = EventNumber(EventId);
    f.Get("EventId", id);
    EventId = static_cast<Events>(id);
    if (f.Has("clickClip")) clickClip = sf::Resources::Load<sf::AudioClip>(f.String("clickClip"));
}

void ButtonClick::Awake() {
    if (!btn) btn = GetComponent<sf::Button>();
}

void ButtonClick::OnEnable() {
    if (sf::Button* b = btn.Get()) b->onClick.AddListener(this, kListenerKey, [this] { OnClick(); });
}

void ButtonClick::OnDisable() {
    if (sf::Button* b = btn.Get()) b->onClick.RemoveListener(this, kListenerKey);
}

void ButtonClick::Send(Events eventId) {
    if (eventId == Events::GAMENEXT || eventId == Events::MAINMENU) MirelAdsManager::GetInstance()->ShowNative();
    if (eventId != Events::NONE) sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(eventId));
}

void ButtonClick::OnClick() {
    Send(EventId);
    // The clip goes straight to the channel rather than through PlayEffect, so the repeat window
    // does not hold back fast clicks.
    if (clickClip)
        if (AudioManager* audio = AudioManager::instance.Get())
            if (sf::AudioSource* channel = audio->SoundChannel()) channel->PlayOneShot(clickClip);
    sf::log::Info(kClickedLog);
}
