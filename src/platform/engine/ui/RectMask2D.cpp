/*
 * Walks from an object up to its root and intersects the canvas rects of the enabled masks it
 * meets.
 */
#include "platform/engine/ui/RectMask2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace sf {

UiRect RectMask2D::ClipRect(const GameObject* object, bool* clipped) {
    UiRect clip;
    bool any = false;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        RectMask2D* mask = t->gameObject()->GetComponent<RectMask2D>();
        RectTransform* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!mask || !mask->Enabled() || !rt) continue;
        UiRect r = rt->WorldRect();
        clip = any ? clip.Intersect(r) : r;
        any = true;
    }
    // With no mask the returned rect is only a default value, so callers need `clipped` to tell.
    if (clipped) *clipped = any;
    return clip;
}

}  // namespace sf
