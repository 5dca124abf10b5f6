/*
 * Wires the object's button to a click that asks whichever controller is present to open the
 * more-games window.
 */
#include "game/ads/MoreGameBtn.h"

#include "game/hud/UIGameController.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

void MoreGameBtn::Awake() {
    menus::OnClick(gameObject()->GetComponent<sf::Button>(), this, "MoreGameBtn", [this] { OnClick(); });
}

void MoreGameBtn::OnClick() {
    // The level is asked first; with neither controller present the click does nothing.
    if (UIGameController* level = UIGameController::GetInstance()) {
        level->PushMoreGame();
    } else if (UIMainController* menu = UIMainController::GetInstance()) {
        menu->HttpPush(::UIType::MoreGame);
    }
}
