#include "game/menus/UIWindowPanel.h"

#include "game/menus/UIBaseWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

void UIWindowPanel::Awake() { bgImage = GetComponent<sf::Image>(); }

void UIWindowPanel::ShowBg() {
    if (sf::Image* image = bgImage.Get()) image->SetEnabled(true);
}

void UIWindowPanel::HideBg() {
    if (sf::Image* image = bgImage.Get()) image->SetEnabled(false);
}

void UIWindowPanel::OnEnter(sf::Transform* parent, bool onEnter) {
    // Interface panels keep their own layout in whichever layer they move to.
    transform()->SetParent(parent, false);
    transform()->SetAsLastSibling();
    if (!onEnter) return;
    gameObject()->SetActive(true);
    if (UIBaseWindow* window = uiwindow.Get()) window->OnWindowEnable();
}

void UIWindowPanel::OnExit(bool onExit) {
    // Position 0 is the layer's own background; a window leaving the front goes right above it.
    transform()->SetSiblingIndex(1);
    if (!onExit) return;
    gameObject()->SetActive(false);
    if (UIBaseWindow* window = uiwindow.Get()) window->OnWindwoDisable();
}
