/*
 * Switches the image on this object every late update from the player's state. Without an image or
 * a player nothing is touched.
 */
#include "game/hud/CrossHair.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/fps/PlayerEventHandler.h"

void CrossHair::Start() {
    image_ = GetComponent<sf::Image>();
    if (!player)
        if (sf::GameObject* p = sf::Engine::Get().FindWithTag(kPlayerTag))
            player = p->GetComponent<sf::fps::PlayerEventHandler>();
}

void CrossHair::LateUpdate() {
    if (!image_ || !player) return;
    // Weapon index 0 counts as unarmed, just as in the clip label.
    const bool show = !player->Dead.Get() && player->CurrentWeaponIndex.Get() > 0 && !player->Zoom.Active();
    image_->SetEnabled(show);
}
