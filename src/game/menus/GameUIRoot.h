#pragma once
// One layer of the menu scene's window stack ("UIRootBack", "UIRootFront", "UIRootHelp"): the
// windows it holds, newest on top, each inside its panel under this layer's object.
#include <vector>

#include "game/foundation/UIType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UIBaseWindow;

class GameUIRoot : public sf::Component {
public:
    static constexpr const char* kBackLayerName = "UIRootBack";
    static constexpr const char* kFrontLayerName = "UIRootFront";
    static constexpr const char* kBackBackgroundName = "UIRootBackBackground";
    static constexpr int kBackBackgroundSortingOrder = 99;

    // The window of that type onto this layer, front-most; with `onEnter` activated and told so.
    // Empty when the window cannot be created.
    UIBaseWindow* Push(UIType type, bool onEnter);
    // The top window off this layer; with `onExit` deactivated and told so.
    void Pop(bool onExit);
    void Replace(UIType type);
    // Every window off this layer, newest first, each deactivated and told so.
    void Clear();
    const std::vector<sf::Ref<UIBaseWindow>>& WindowStack() const { return windowStack; }

protected:
    void Awake() override;

private:
    // The front layer draws on the camera plane while it shows a window, on the screen otherwise.
    static void SwitchFrontRenderMode(UIType type);
    void ShowBackBackground();

    std::vector<sf::Ref<UIBaseWindow>> windowStack;
    sf::Ref<sf::GameObject> backBackground_;  // the back layer's only
};
