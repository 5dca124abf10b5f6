/*
 * Works out the combined effect of the groups on an object and above it, with a fresh walk up the
 * hierarchy on each call. Alphas multiply, while a single false flag is enough to turn interaction
 * or raycast blocking off. A null object, or one without groups, gives 1 and true.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace sf {
namespace {
// Calls fn on every enabled group from the object up, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            fn(*g);
            // The rest of this object's groups still count; only the ancestors are cut off.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

void CanvasGroup::Load(const Fields& f) {
    f.Get("alpha", alpha);
    f.Get("interactable", interactable);
    f.Get("blocksRaycasts", blocksRaycasts);
    f.Get("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace sf
