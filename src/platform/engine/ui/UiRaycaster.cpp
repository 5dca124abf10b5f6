/*
 * Builds the back-to-front list of graphics by walking each root canvas, and answers hit tests by
 * reading that same list backwards. Drawing order and touch order therefore cannot drift apart.
 * The list is rebuilt on every call, so no state is kept between calls.
 */
#include "platform/engine/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {
namespace {
struct Drawn {
    int order;
    Graphic* graphic;
};

// The order is passed by value, so an overriding canvas changes it for its own subtree only. With
// a root at 0 and a nested override of 5, the nested graphics come after those of another root at
// 3.
void Visit(GameObject* o, int order, std::vector<Drawn>& out) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
    if (Canvas* c = o->GetComponent<Canvas>()) {
        if (!c->Enabled()) return;  // a switched-off canvas hides everything on it
        if (c->overrideSorting) order = c->sortingOrder;
    }
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->Enabled()) out.push_back({order, g});
    for (Transform* child : o->transform().Children()) Visit(child->gameObject(), order, out);
}
}  // namespace

std::vector<Graphic*> UiRaycaster::DrawList() {
    std::vector<Drawn> drawn;
    for (const auto& o : Engine::Get().Objects()) {
        Canvas* c = o->GetComponent<Canvas>();
        // Nested canvases are reached through their root; starting from them too would list their
        // graphics twice.
        if (c && c->IsRootCanvas()) Visit(o.get(), c->sortingOrder, drawn);
    }
    // Stable: within one sorting order the hierarchy order stands.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(drawn.size());
    for (const Drawn& d : drawn) out.push_back(d.graphic);
    return out;
}

std::vector<Graphic*> UiRaycaster::RaycastAll(Vector2 screenPoint) {
    // Hit tests and clip rects work in canvas units, so the pixel point is converted once here.
    const Vector2 p = UiScreen::ScreenToCanvas(screenPoint);
    std::vector<Graphic*> drawn = DrawList();
    std::vector<Graphic*> hits;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->HitTest(p)) continue;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
        bool clipped = false;
        UiRect clip = RectMask2D::ClipRect(g->gameObject(), &clipped);
        // The clip rect counts only when a mask was reported through the flag.
        if (clipped && !clip.Contains(p)) continue;
        hits.push_back(g);
    }
    return hits;
}

GameObject* UiRaycaster::Raycast(Vector2 screenPoint) {
    std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

}  // namespace sf
