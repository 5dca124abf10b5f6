/*
 * Keeps the shared list of enabled controls that the name and axis lookups walk. It holds raw
 * pointers and owns none of them, so a control must leave the list before its memory goes.
 */
#include "platform/touch/TouchControl.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace sf::touch {
namespace {
std::vector<TouchControl*>& Registry() {
    static std::vector<TouchControl*> live;
    return live;
}
}  // namespace

const std::vector<TouchControl*>& TouchControl::Live() { return Registry(); }

TouchControl* TouchControl::FindLive(const std::string& objectName) {
    for (TouchControl* c : Registry())
        if (c->gameObject() && c->gameObject()->Name() == objectName) return c;
    return nullptr;
}

void TouchControl::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void TouchControl::OnDisable() { std::erase(Registry(), this); }

// Covers a control destroyed while still listed; after OnDisable this finds nothing to erase.
TouchControl::~TouchControl() { std::erase(Registry(), this); }

}  // namespace sf::touch
