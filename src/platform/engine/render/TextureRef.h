#pragma once
// A picture named by resource path, loaded the first time it is asked for and again only when
// the path changes. A missing picture is logged once.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace sf {

class TextureRef {
public:
    const std::shared_ptr<Texture>& Get(const std::string& path);

private:
    std::shared_ptr<Texture> texture_;
    std::string path_;
    bool loaded_ = false;
};

}  // namespace sf
