/*
 * Lends the framework a callback that reads touch axes; it captures this object, so OnDisable must
 * take it back by its token.
 */
#include "game/combat/InputController.h"

#include "platform/fps/MobileInput.h"
#include "platform/touch/TouchAxes.h"

float InputController::GetMove(const std::string& id) const { return sf::touch::TouchAxes::Get(id); }

void InputController::OnEnable() {
    token_ = sf::fps::MobileInput::MoveAxes().Add([this](const std::string& id) { return GetMove(id); });
}

void InputController::OnDisable() {
    sf::fps::MobileInput::MoveAxes().Remove(token_);
    token_ = 0;
}
