/*
 * Lends the framework a callback that reads touch axes for looking; it captures this object, so
 * OnDisable must remove it by token.
 */
#include "game/combat/LookController.h"

#include "platform/fps/MobileInput.h"
#include "platform/touch/TouchAxes.h"

float LookController::GetLook(const std::string& id) const { return sf::touch::TouchAxes::Get(id); }

void LookController::OnEnable() {
    token_ = sf::fps::MobileInput::LookAxes().Add([this](const std::string& id) { return GetLook(id); });
}

void LookController::OnDisable() {
    sf::fps::MobileInput::LookAxes().Remove(token_);
    token_ = 0;
}
