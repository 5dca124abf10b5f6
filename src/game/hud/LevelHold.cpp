/*
 * Stops game time on enable and restores the saved scale on disable.
 */
#include "game/hud/LevelHold.h"

#include "platform/engine/Time.h"

void LevelHold::OnEnable() {
    heldTimeScale_ = sf::Time::timeScale();
    sf::Time::SetTimeScale(0.0f);
}

void LevelHold::OnDisable() { sf::Time::SetTimeScale(heldTimeScale_); }
