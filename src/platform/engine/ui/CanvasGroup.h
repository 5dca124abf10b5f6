#pragma once
// Fades and switches a whole subtree of the interface: alpha multiplies the drawn colour,
// interactable=false disables every control below, blocksRaycasts=false lets touches through.
#include "platform/engine/Component.h"

namespace sf {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the object's groups and its ancestors' (up to one that ignores its parents).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
