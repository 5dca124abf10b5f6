/*
 * Publishes the anchor that woke last, for toasts to find.
 */
#include "game/hud/UITipsController.h"

sf::Ref<UITipsController> UITipsController::instance;

void UITipsController::Awake() { instance = this; }

void UITipsController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}
