/*
 * Remembers the outcome for the last path, even a failed load, so asking again with the same path
 * neither loads nor warns.
 */
#include "platform/engine/render/TextureRef.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf {

const std::shared_ptr<Texture>& TextureRef::Get(const std::string& path) {
    if (loaded_ && path == path_) return texture_;
    loaded_ = true;
    path_ = path;
    texture_ = path.empty() ? nullptr : Resources::Load<Texture>(path);
    if (!path.empty() && !texture_) log::Warning("No picture at " + path);
    return texture_;
}

}  // namespace sf
