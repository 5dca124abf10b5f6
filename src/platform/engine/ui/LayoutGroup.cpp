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
}  // namespace

void LayoutGroup::RebuildAll() {
    // Parents first: a parent's layout sets the sizes its children then lay out within.
    std::vector<std::pair<int, GameObject*>> objects;
    for (const auto& o : Engine::Get().Objects()) {
        if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
        if (o->GetComponent<LayoutGroup>() || o->GetComponent<ContentSizeFitter>()) objects.emplace_back(Depth(o.get()), o.get());
    }
    std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, o] : objects) {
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
        if (!o->ActiveSelf() || o->IsDestroying()) continue;
        if (LayoutElement* e = o->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        if (RectTransform* rt = o->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, const RectTransform& /*parent*/, Vector2 fromTopLeft, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.SetAnchoredPosition({fromTopLeft.x + child.pivot.x * size.x, -(fromTopLeft.y + (1 - child.pivot.y) * size.y)});
}

void LayoutGroup::Load(const Fields& f) {
    std::vector<float> pad;
    f.Get("padding", pad);  // left, right, top, bottom
    if (pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
    GetEnum(f, "childAlignment",
            Text::AnchorNames(),
            childAlignment);
}

}  // namespace sf
