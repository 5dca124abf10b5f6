#pragma once
// Something the interface draws: a colour and whether it takes touches. Touch hit tests find the
// front-most Graphic with raycastTarget under the point (see UiRaycaster).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace sf {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Where it is drawn, in canvas reference pixels.
    UiRect WorldRect() const;
    // Colour with the alpha of enclosing canvas groups applied: what the renderer draws.
    Color DrawColor() const;
    // Whether a canvas point hits this graphic (its rect by default).
    virtual bool HitTest(Vector2 canvasPoint) const;

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
