#pragma once
// The holder object around one window: it places the window in a layer of the window stack,
// in front of its siblings or just behind the layer's background, and shows or hides it.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
class Transform;
}  // namespace sf
class UIBaseWindow;

class UIWindowPanel : public sf::Component {
public:
    sf::Ref<UIBaseWindow> uiwindow;
    sf::Ref<sf::Image> bgImage;  // the image on the panel object itself

    void Init(UIBaseWindow* window) { uiwindow = window; }
    void ShowBg();
    void HideBg();
    // Into `parent`, front-most; with `onEnter` also activated and told OnWindowEnable.
    void OnEnter(sf::Transform* parent, bool onEnter);
    // To sibling position 1; with `onExit` also deactivated and told OnWindwoDisable.
    void OnExit(bool onExit);

protected:
    void Awake() override;
};
