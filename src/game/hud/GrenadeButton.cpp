/*
 * Lets the base button handle the press first, then tries a throw only if isOnTouch went from
 * false to true, so an already held button throws nothing.
 */
#include "game/hud/GrenadeButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/PlayerEventHandler.h"

void GrenadeButton::OnPointerDown(sf::PointerEventData& data) {
    const bool wasTouched = isOnTouch;
    TouchButton::OnPointerDown(data);
    if (wasTouched || !isOnTouch) return;
    if (sf::GameObject* p = sf::Engine::Get().FindWithTag(kPlayerTag))
        if (auto* hub = p->GetComponent<sf::fps::PlayerEventHandler>()) hub->ThrowGrenade.Try();
}
