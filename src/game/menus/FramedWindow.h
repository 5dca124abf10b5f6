#pragma once
// A menu window that so far shows its frame, its title and a close button: the shop, the
// leaderboards, the profile and more games fill theirs in as they are built. Closing pops it
// from the stack it is on (the help layer's stack for the more-games window).
#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
}

class FramedWindow : public UIBaseWindow {
public:
    static constexpr const char* kCloseButton = "Button_Close";

    void OnClose();
    // Pops `window` from the stack it is on (or hides it when there is no stack).
    static void CloseWindow(UIBaseWindow* window);

protected:
    void Awake() override;

private:
    sf::Ref<sf::Button> close_;
};
