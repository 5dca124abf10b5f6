/*
 * Answers where a graphic lies, with what opacity it is drawn and whether a point hits it. Each
 * answer is worked out from the object's current components, with nothing cached.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace sf {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

UiRect Graphic::WorldRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : UiRect{};
}

Color Graphic::DrawColor() const {
    // Works on a copy, so repeated calls never multiply the group alpha into the stored color.
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::HitTest(Vector2 canvasPoint) const { return rectTransform() && WorldRect().Contains(canvasPoint); }

void Graphic::Load(const Fields& f) {
    f.Get("color", color);
    f.Get("raycastTarget", raycastTarget);
}

}  // namespace sf
