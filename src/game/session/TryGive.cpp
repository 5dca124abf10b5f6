/*
 * On start, finds the player by tag and tries to add one of the named item. Without a player or a
 * name it does nothing, and the outcome of the attempt is not checked.
 */
#include "game/session/TryGive.h"

#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/fps/PlayerEventHandler.h"

void TryGive::Load(const sf::Fields& f) { f.Get("itemName", itemName); }

void TryGive::Start() {
    sf::GameObject* player = sf::Engine::Get().FindWithTag(GameController::kPlayerTag);
    if (!player || itemName.empty()) return;
    sf::fps::PlayerEventHandler::Of(*player).AddItem.Try(itemName, 1);
}
