/*
 * Turns a named message carrying an int into a request to the player's WeaponHandler, found by tag
 * at each call. The switch reports false when there is no player or no handler.
 */
#include "game/session/WeaponSwitcher.h"

#include <any>

#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/fps/WeaponHandler.h"

namespace {
constexpr const char* kSwitchMessage = "OnWeaponSwitch";
}

bool WeaponSwitcher::OnWeaponSwitch(int index) {
    sf::GameObject* player = sf::Engine::Get().FindWithTag(GameController::kPlayerTag);
    auto* handler = player ? player->GetComponent<sf::fps::WeaponHandler>() : nullptr;
    return handler && handler->WieldIndex(index);
}

bool WeaponSwitcher::OnMessage(std::string_view name, const std::any& argument) {
    if (name != kSwitchMessage) return false;
    // The cast needs exactly an int; any other argument type switches nothing, yet the message
    // still counts as handled.
    if (const int* index = std::any_cast<int>(&argument)) OnWeaponSwitch(*index);
    return true;
}
