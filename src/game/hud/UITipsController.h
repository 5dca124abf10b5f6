#pragma once
// The anchor toasts are placed under: registered while it exists.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UITipsController : public sf::Component {
public:
    static UITipsController* GetInstance() { return instance.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static sf::Ref<UITipsController> instance;
};
