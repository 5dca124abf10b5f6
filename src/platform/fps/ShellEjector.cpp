/*
 * Passes the casing factory a template and the place to throw it from, which is this object's own
 * transform when the named child is not found; ejected_ counts just the calls that reach the
 * factory.
 */
#include "platform/fps/ShellEjector.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace sf::fps {

void ShellEjector::Load(const Fields& f) {
    f.Get("casingTemplate", casingTemplate);
    f.Get("ejectPointName", ejectPointName);
}

void ShellEjector::Eject() {
    if (!casingFactory || casingTemplate.empty()) return;
    Transform* point = ejectPointName.empty() ? nullptr : transform()->Find(ejectPointName);
    if (!point) point = transform();
    ++ejected_;
    casingFactory(point->Position(), point->Rotation(), casingTemplate);
}

}  // namespace sf::fps
