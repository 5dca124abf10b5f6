/*
 * Fills a material from data fields whose keys match the member names, so renaming a key breaks
 * existing content.
 */
#include "platform/engine/render/Material.h"

#include "platform/engine/Fields.h"

namespace sf {

void Material::Load(const Fields& f) {
    f.Get("color", color);
    f.Get("texture", texture);
    f.Get("tiling", tiling);
    f.Get("textureScale", textureScale);
    f.Get("emission", emission);
    f.Get("unlit", unlit);
}

}  // namespace sf
