/*
 * Gives a player's parts their shared hub: the first part to ask adds it, and later ones find the
 * same one.
 */
#include "platform/fps/PlayerEventHandler.h"

#include "platform/engine/GameObject.h"

namespace sf::fps {

PlayerEventHandler& PlayerEventHandler::Of(GameObject& object) {
    if (auto* hub = object.GetComponent<PlayerEventHandler>()) return *hub;
    return *object.AddComponent<PlayerEventHandler>();
}

void PlayerEventHandler::StopAll() {
    for (Activity* a : {&Attack, &Reload, &Zoom, &Jump, &Crouch, &Run, &Interact}) a->Stop();
}

}  // namespace sf::fps
