#include "platform/engine/render/GpuTextures.h"

#include <vector>

#include "platform/engine/Resources.h"

namespace sf {
namespace {

bool Drawable(const Texture& t) {
    return t.Width() > 0 && t.Height() > 0 &&
           t.Pixels().size() >= static_cast<size_t>(t.Width()) * t.Height() * 4;
}

GLuint MakeSampler(GLint wrap, bool mipmapped) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return s;
}

}  // namespace

GpuTextures::~GpuTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
    for (GLuint s : samplers_)
        if (s) glDeleteSamplers(1, &s);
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

void GpuTextures::BindSampler(bool repeat, bool mipmapped) {
    if (!samplers_[0])
        for (int i = 0; i < 4; ++i) samplers_[i] = MakeSampler(i % 2 ? GL_REPEAT : GL_CLAMP_TO_EDGE, i < 2);
    glBindSampler(0, samplers_[(repeat ? 1 : 0) + (mipmapped ? 0 : 2)]);
}

void GpuTextures::UnbindSampler() { glBindSampler(0, 0); }

// An uploaded picture is drawn from the card's copy without a look at its pixels, which a
// picture read from a file no longer holds once the card has them.
GLuint GpuTextures::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return White();
    const auto key = reinterpret_cast<std::uintptr_t>(texture.get());
    if (auto it = entries_.find(key); it != entries_.end() && Current(it->second, texture)) return it->second.id;
    if (!Drawable(*texture)) return White();
    Entry& e = entries_[key];
    e.owner = texture;
    Upload(e, *texture);
    texture->HandOverToGpu();
    return e.id;
}

bool GpuTextures::Current(const Entry& e, const std::shared_ptr<Texture>& texture) {
    return e.id && e.version == texture->Version() && e.owner.lock() == texture;
}

GLuint GpuTextures::GetMipmapped(const std::shared_ptr<Texture>& texture) {
    const GLuint id = Get(texture);
    if (id == white_) return id;
    Entry& e = entries_[reinterpret_cast<std::uintptr_t>(texture.get())];
    if (!e.mipmaps) MakeMipmaps(e);
    return id;
}

void GpuTextures::MakeMipmaps(Entry& e) {
    constexpr GLint kEveryLevel = 1000;
    glBindTexture(GL_TEXTURE_2D, e.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kEveryLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    e.mipmaps = true;
    ++mipmapsMade_;
}

void GpuTextures::UploadLoaded() {
    if (Resources::LoadedCount() == loadedSeen_) return;
    if (loadedSeen_ == 0) WarmMipmaps();
    loadedSeen_ = Resources::LoadedCount();
    for (const auto& texture : Resources::Cached<Texture>()) Get(texture);
}

void GpuTextures::Upload(Entry& e, const Texture& t) {
    if (!e.id) glGenTextures(1, &e.id);
    ++uploads_;
    e.version = t.Version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as stored (top row first): texture coordinate 0 is the picture's top, and
    // every shader turns the content's bottom-up coordinates around.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.Pixels().data());
    // Drawn without mipmaps until the world asks for them (the level below the picture is
    // never read then).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    e.mipmaps = false;
}

// A software rasteriser builds its mipmap code for each kind of size (either side a power of two
// or not) the first time it meets one: one throwaway picture of each kind, at start-up.
void GpuTextures::WarmMipmaps() {
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);  // enough for the largest, 4 x 4
    for (const auto& [w, h] : {std::pair{4, 4}, std::pair{3, 4}, std::pair{4, 3}, std::pair{3, 3}}) {
        Entry scratch;
        Upload(scratch, Texture(w, h, std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + w * h * 4)));
        MakeMipmaps(scratch);
        glDeleteTextures(1, &scratch.id);
    }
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
