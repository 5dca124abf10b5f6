#pragma once
// A texture drawn as is over the rect, e.g. a downloaded avatar or promotion icon.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/ui/Graphic.h"

namespace sf {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in 0..1 texture coordinates (x, y, width, height).
    Vector4 uvRect{0, 0, 1, 1};

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
