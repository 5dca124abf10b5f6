#pragma once
// The menu scene's window stack. The top window sits in the front layer; the window it covers
// moves into the back layer and stays visible behind it until the top one is popped. A second,
// independent stack shows windows in the help layer over everything. Pressing the back key
// twice within half a second quits the game.
#include <vector>

#include "game/foundation/UIType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameUIRoot;

class UIMainController : public sf::Component {
public:
    static constexpr const char* kHelpLayerName = "UIRootHelp";
    static constexpr float kBackKeyCountdown = 0.5f;  // seconds between the two presses that quit
    static constexpr float kQuitDelay = 0.1f;         // seconds from the second press to the quit

    static sf::Ref<UIMainController> instance;
    static UIMainController* GetInstance() { return instance.Get(); }

    // A window already on the stack is popped to instead of pushed twice.
    void Push(UIType type);
    void PopTo(UIType type);
    void Pop();
    void Replace(UIType type);
    // UnKnown when the stack is empty.
    UIType GetCurrentUIType() const;
    void HttpPush(UIType type);
    void PopToHttp(UIType type);
    void HttpPop();
    UIType GetCurrentHTTPUIType() const;
    // Forgets the stack's entries; the windows and the layers stay as they are.
    void Clear() { windowStack.clear(); }

    sf::Ref<GameUIRoot> uiRootBack;
    sf::Ref<GameUIRoot> uiRootFrontMain;
    sf::Ref<GameUIRoot> uiRootHelp;
    std::vector<UIType> windowStack;
    std::vector<UIType> httpWindowStack;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBackKey();
    sf::Routine QuitApplication();

    // Back key: armed by a first press until quitEndTime (real time).
    bool isQuitArmed = false;
    double quitEndTime = 0;
};
