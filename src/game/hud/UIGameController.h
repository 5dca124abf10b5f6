#pragma once
// The root of the level's interface. It hosts the more-games window of the cross-promotion:
// made from the window catalogue the first time, shown in front of everything else, and hidden
// again when closed.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UIGameController : public sf::Component {
public:
    static constexpr const char* kNoMoreGameLog = "UIGameController: no more-games window template";

    static UIGameController* GetInstance() { return instance.Get(); }

    void PushMoreGame();
    void PopMoreGame();
    sf::GameObject* MoreGameWindow() const { return moreGame_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static sf::Ref<UIGameController> instance;
    sf::Ref<sf::GameObject> moreGame_;
};
