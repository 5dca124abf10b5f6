#include "game/hud/UIGameController.h"

#include "platform/engine/Log.h"

sf::Ref<UIGameController> UIGameController::instance;

void UIGameController::Awake() { instance = this; }

void UIGameController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// The more-games window comes with the cross-promotion screens; this build only notes the call.
void UIGameController::PushMoreGame() { sf::log::Info(kPushMoreGameLog); }

void UIGameController::PopMoreGame() { sf::log::Info(kPopMoreGameLog); }
