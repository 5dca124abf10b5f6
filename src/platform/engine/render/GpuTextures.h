#pragma once
// The pictures on the graphics card: one GL texture per picture, uploaded again when the picture
// changes (Texture::Version). Once uploaded, a picture read from a file lets its own pixels go
// (Texture::HandOverToGpu). A 1 x 1 white texture stands in for none. How a picture wraps is a
// sampler the pass binds, so a picture drawn both tiled and clamped is uploaded once.
// Mipmaps are made only for pictures the world draws (near and far); the interface draws its
// pictures at about their own size and samples them without (a third less memory each, and a
// software rasteriser skips the level-of-detail work for every interface pixel).
//
// Uploading (and its mipmaps) can cost tens of milliseconds on a software rasteriser, most of it
// the first time a kind of picture is seen, so the renderer uploads every loaded picture as soon
// as it is loaded (UploadLoaded) instead of at its first draw in the middle of a fight.
#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/Asset.h"

namespace sf {

class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    // A picture as the interface draws it: no mipmaps needed.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    // A picture as the world draws it: its mipmaps are made the first time it is asked for so.
    GLuint GetMipmapped(const std::shared_ptr<Texture>& texture);
    GLuint White();
    // Binds to texture unit 0 how pictures are sampled: tiles wrap (world surfaces, `repeat`)
    // or edges clamp (interface pictures, particles), with mipmaps (the world) or without (the
    // interface). UnbindSampler gives the unit back to the textures' own settings.
    void BindSampler(bool repeat, bool mipmapped = true);
    static void UnbindSampler();
    // Uploads the pictures the resource cache has loaded since the last call.
    void UploadLoaded();
    // Forgets pictures no longer alive (called now and then).
    void Sweep();
    // Pictures uploaded so far (a changed picture counts again).
    long Uploads() const { return uploads_; }
    // Pictures whose mipmaps were made so far.
    long MipmapsMade() const { return mipmapsMade_; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        bool mipmaps = false;
        std::weak_ptr<Texture> owner;  // a new picture at a freed one's address is not mistaken for it
    };
    static bool Current(const Entry& e, const std::shared_ptr<Texture>& texture);
    void Upload(Entry& e, const Texture& t);
    void MakeMipmaps(Entry& e);
    void WarmMipmaps();

    std::unordered_map<std::uintptr_t, Entry> entries_;  // keyed by the picture's address
    GLuint white_ = 0;
    GLuint samplers_[4] = {0, 0, 0, 0};  // clamp, repeat; with mipmaps, then without
    std::size_t loadedSeen_ = 0;
    long uploads_ = 0;
    long mipmapsMade_ = 0;
};

}  // namespace sf
