/*
 * Resolves how nested canvases relate by climbing the hierarchy on each call; nothing is cached,
 * so reparenting takes effect at once.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiFields.h"

namespace sf {

Canvas* Canvas::ParentCanvas() const {
    Transform* parent = transform()->Parent();
    // The search starts at the parent object, so this canvas never finds itself.
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas()) c = parent;
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    // With order 5 inside a root canvas of order 2, the result is 2, or 5 with overrideSorting.
    if (overrideSorting) return sortingOrder;
    Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortingOrder() : sortingOrder;
}

void Canvas::Awake() { EventSystem::Get(); }

void Canvas::Load(const Fields& f) {
    f.Get("sortingOrder", sortingOrder);
    f.Get("overrideSorting", overrideSorting);
    GetEnum(f, "renderMode",
            {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}},
            renderMode);
}

}  // namespace sf
