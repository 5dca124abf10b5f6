#include "platform/engine/render/GpuTextures.h"

namespace sf {

GpuTextures::~GpuTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint GpuTextures::White() {
    if (!white_) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

GLuint GpuTextures::Get(const std::shared_ptr<Texture>& texture, bool repeat) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 ||
        texture->Pixels().size() < static_cast<size_t>(texture->Width()) * texture->Height() * 4)
        return White();
    Entry& e = entries_[reinterpret_cast<std::uintptr_t>(texture.get()) | (repeat ? 1u : 0u)];
    if (!e.id || e.version != texture->Version() || e.owner.lock() != texture) {
        e.owner = texture;
        Upload(e, *texture, repeat);
    }
    return e.id;
}

void GpuTextures::Upload(Entry& e, const Texture& t, bool repeat) {
    if (!e.id) glGenTextures(1, &e.id);
    e.version = t.Version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as stored (top row first): texture coordinate 0 is the picture's top, and
    // every shader turns the content's bottom-up coordinates around.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void GpuTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sf
