/*
 * Reads the shown texture area and an optional texture path; a failed load logs a warning and
 * leaves the texture null.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf {

void RawImage::Load(const Fields& f) {
    Graphic::Load(f);
    f.Get("uvRect", uvRect);
    if (std::string path = f.String("texture"); !path.empty()) {
        texture = Resources::Load<Texture>(path);
        if (!texture) log::Warning("RawImage: no picture at \"" + path + "\"");
    }
}

}  // namespace sf
