#pragma once
// A surface the interface is drawn on. Canvases nest: a nested canvas draws with its parent's
// sorting order unless it overrides sorting. Higher sorting orders are drawn in front and take
// touches first; within one order, later objects in the hierarchy are in front.
//
// The render mode (screen overlay or camera plane) is kept for the renderer; it does not change
// the front-to-back order of canvases, which is the sorting order alone.
#include "platform/engine/Component.h"

namespace sf {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    Canvas* ParentCanvas() const;
    // The order this canvas draws with: its own when root or overriding, else its parent's.
    int EffectiveSortingOrder() const;

protected:
    void Load(const Fields& f) override;
    // A canvas brings the event system along, so touches and layouts work on it.
    void Awake() override;
};

}  // namespace sf
