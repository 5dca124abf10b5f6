#pragma once
// The root of the level's interface. It will host the more-games window of the cross-promotion
// service; until that window exists, pushing and popping it is only logged.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UIGameController : public sf::Component {
public:
    static constexpr const char* kPushMoreGameLog = "UIGameController: more-games window not available yet";
    static constexpr const char* kPopMoreGameLog = "UIGameController: more-games window closed";

    static UIGameController* GetInstance() { return instance.Get(); }

    void PushMoreGame();
    void PopMoreGame();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static sf::Ref<UIGameController> instance;
};
