#pragma once
// The pictures on the graphics card: one GL texture per picture, uploaded on first use and
// again when the picture changes (Texture::Version). A 1 x 1 white texture stands in for none.
#include <epoxy/gl.h>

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

    // `repeat`: tiles wrap (world surfaces); else edges clamp (interface pictures, particles).
    GLuint Get(const std::shared_ptr<Texture>& texture, bool repeat);
    GLuint White();
    // Forgets pictures no longer alive (called now and then).
    void Sweep();

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture> owner;  // a new picture at a freed one's address is not mistaken for it
    };
    void Upload(Entry& e, const Texture& t, bool repeat);

    // Keyed by the picture's address with the wrap mode in the lowest bit (addresses are aligned).
    std::unordered_map<std::uintptr_t, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace sf
