#pragma once
// Drawn glyphs kept in one 8-bit texture, packed in shelves, each drawn once per character and
// pixel size. When the texture is full it starts over at the next frame.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "platform/engine/render/FontCache.h"

namespace sf {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // the cell in the atlas, pixels from its top-left
    float advance = 0;
};

class GlyphAtlas {
public:
    // 1 MB: a screen of text in any language fits many times over.
    static constexpr int kSize = 1024;

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    bool Init();
    // Starts a frame: empties the atlas when it ran full during the last one.
    void BeginFrame();
    // Empties the atlas (a new scene draws its own labels into it).
    void Clear();
    const AtlasGlyph& Get(FontCache& fonts, char32_t c, int pixelSize);
    GLuint Texture() const { return texture_; }
    // Glyphs drawn into the atlas so far (each a rasterisation and a texture upload).
    long GlyphsDrawn() const { return glyphsDrawn_; }

private:

    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    long glyphsDrawn_ = 0;
    GlyphBitmap scratch_;
};

}  // namespace sf
