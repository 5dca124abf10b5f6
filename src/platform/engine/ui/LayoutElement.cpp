/*
 * Reads the settings that parent layout groups consult when choosing and sizing their children.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/Fields.h"

namespace sf {

void LayoutElement::Load(const Fields& f) {
    f.Get("ignoreLayout", ignoreLayout);
    f.Get("preferredWidth", preferredWidth);
    f.Get("preferredHeight", preferredHeight);
}

}  // namespace sf
