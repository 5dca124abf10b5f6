/*
 * Keeps the list of layout components, runs them in one pass, and gives subclasses the shared
 * steps of choosing and placing children. RebuildAll turns the listed components into a list of
 * distinct objects, sorts it by depth and then works through each object's fitters and groups. The
 * list holds raw pointers, so a tracked component must be untracked before it is destroyed.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFields.h"

namespace sf {
namespace {
int Depth(const GameObject* o) {
    int depth = 0;
    for (const Transform* t = o->transform().Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// A function-local static is built on first use, so Track works regardless of the order in which
// globals are initialized.
std::vector<Component*>& Participants() {
    static std::vector<Component*> participants;
    return participants;
}
}  // namespace

void LayoutGroup::Track(Component* participant) { Participants().push_back(participant); }

void LayoutGroup::Untrack(Component* participant) { std::erase(Participants(), participant); }

void LayoutGroup::RebuildAll() {
    // Parents first: a parent's layout sets the sizes its children then lay out within. Objects
    // of equal depth go in the engine's order, which is the order they were made in.
    struct Entry {
        int depth;
        std::uint64_t order;
        GameObject* object;
    };
    std::vector<Entry> objects;
    for (Component* c : Participants()) {
        GameObject* o = c->gameObject();
        if (!o || !o->ActiveInHierarchy() || o->IsDestroying()) continue;
        // An object with both a group and a fitter is listed twice but entered once, since the
        // last loop handles all of its layout components.
        if (std::any_of(objects.begin(), objects.end(), [o](const Entry& e) { return e.object == o; })) continue;
        if (o->GetComponent<LayoutGroup>() || o->GetComponent<ContentSizeFitter>())
            objects.push_back({Depth(o), o->CreationOrder(), o});
    }
    std::sort(objects.begin(), objects.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (auto& [depth, order, o] : objects) {
        // Fitters run before groups on the same object, because a group aligns its children within
        // the rect's current size.
        for (ContentSizeFitter* fitter : o->GetComponents<ContentSizeFitter>())
            if (fitter->Enabled()) fitter->Fit();
        for (LayoutGroup* group : o->GetComponents<LayoutGroup>())
            if (group->Enabled()) group->LayoutNow();
    }
}

RectTransform* LayoutGroup::Self() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->Children()) {
        GameObject* o = child->gameObject();
        // Looks at the child's own flag only, so children still count when a parent further up is
        // inactive.
        if (!o->ActiveSelf() || o->IsDestroying()) continue;
        if (LayoutElement* e = o->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        if (RectTransform* rt = o->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, const RectTransform& /*parent*/, Vector2 fromTopLeft, Vector2 size) {
    // Both anchors sit at the parent's upper-left corner, which makes sizeDelta the full size.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The anchored position is that of the pivot, with y upwards. A 100 x 40 child with a centred
    // pivot, placed at (10, 20), gets (10 + 50, -(20 + 20)) = (60, -40).
    child.SetAnchoredPosition({fromTopLeft.x + child.pivot.x * size.x, -(fromTopLeft.y + (1 - child.pivot.y) * size.y)});
}

void LayoutGroup::Load(const Fields& f) {
    std::vector<float> pad;
    f.Get("padding", pad);  // left, right, top, bottom
    // Only a list of exactly four numbers replaces the padding; otherwise it stays as it was.
    if (pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
    GetEnum(f, "childAlignment",
            Text::AnchorNames(),
            childAlignment);
}

}  // namespace sf
