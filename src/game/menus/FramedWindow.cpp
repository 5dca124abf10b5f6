#include "game/menus/FramedWindow.h"

#include "game/menus/MenuButtons.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

void FramedWindow::Awake() {
    close_ = menus::FindButton(transform(), kCloseButton);
    menus::OnClick(close_.Get(), this, "FramedWindow.Close", [this] { OnClose(); });
}

void FramedWindow::OnClose() {
    UIMainController* stack = UIMainController::GetInstance();
    if (!stack) {
        gameObject()->SetActive(false);
    } else if (stack->GetCurrentHTTPUIType() == UIType()) {
        stack->HttpPop();
    } else if (stack->GetCurrentUIType() == UIType()) {
        stack->Pop();
    }
}
