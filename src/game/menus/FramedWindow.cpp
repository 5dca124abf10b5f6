/*
 * Wires the close button and takes a window off whichever menu stack has it on top.
 */
#include "game/menus/FramedWindow.h"

#include "game/menus/MenuButtons.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

void FramedWindow::Awake() {
    close_ = menus::FindButton(transform(), kCloseButton);
    menus::OnClick(close_.Get(), this, "FramedWindow.Close", [this] { OnClose(); });
}

void FramedWindow::OnClose() { CloseWindow(this); }

void FramedWindow::CloseWindow(UIBaseWindow* window) {
    // The help stack is asked first. A window on top of neither stack is left alone, because a pop
    // would remove a different window.
    UIMainController* stack = UIMainController::GetInstance();
    if (!stack) {
        window->gameObject()->SetActive(false);
    } else if (stack->GetCurrentHTTPUIType() == window->UIType()) {
        stack->HttpPop();
    } else if (stack->GetCurrentUIType() == window->UIType()) {
        stack->Pop();
    }
}
