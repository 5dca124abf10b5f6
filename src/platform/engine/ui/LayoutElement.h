#pragma once
// Per-child layout settings: leave it out of its parent's layout, or give it a preferred size
// (a negative value means "use the child's own size").
#include "platform/engine/Component.h"

namespace sf {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
