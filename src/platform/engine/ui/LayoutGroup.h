#pragma once
// Base of the layout components that place their children. Layouts are applied by the event
// system at the start of every frame and after the scripts' LateUpdate, and on demand with
// LayoutNow() or LayoutGroup::RebuildAll(). Children are placed in sibling order; inactive
// children and those with LayoutElement.ignoreLayout are skipped.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Text.h"

namespace sf {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void LayoutNow() = 0;
    // The size the children need (used by ContentSizeFitter).
    virtual Vector2 PreferredSize() const = 0;

    // Applies every active layout (and content size fitter), parents before children.
    static void RebuildAll();

    // Layout groups and content size fitters put themselves on the list RebuildAll works
    // through, so a frame never has to look at every object in the scene.
    static void Track(Component* participant);
    static void Untrack(Component* participant);

    LayoutGroup() { Track(this); }
    ~LayoutGroup() override { Untrack(this); }

protected:
    void Load(const Fields& f) override;
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Self() const;
    // Places a child by the distance of its upper-left corner from this rect's upper-left corner
    // (x to the right, y downwards) and its size.
    static void PlaceChild(RectTransform& child, const RectTransform& parent, Vector2 fromTopLeft, Vector2 size);
};

}  // namespace sf
