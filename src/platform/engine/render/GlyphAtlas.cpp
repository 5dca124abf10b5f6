/*
 * Packs glyph bitmaps left to right on shelves in one texture and remembers each cell by size and
 * character. Get draws a glyph on its first request. Once one does not fit, new glyphs come back
 * empty until BeginFrame clears the atlas.
 */
#include "platform/engine/render/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace sf {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Read as white with the coverage for alpha, like a picture: text needs no shader of its own.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    Clear();
    return texture_ != 0;
}

void GlyphAtlas::Clear() {
    const std::vector<std::uint8_t> zeros(static_cast<size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
}

void GlyphAtlas::BeginFrame() {
    // Clearing waits for the frame's start because cells handed out earlier in a frame must keep
    // their contents until drawn.
    if (full_) Clear();
}

const AtlasGlyph& GlyphAtlas::Get(FontCache& fonts, char32_t c, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    static const AtlasGlyph kNone{};
    if (full_ || !fonts.Rasterize(c, pixelSize, scratch_)) return kNone;
    ++glyphsDrawn_;
    AtlasGlyph g;
    g.advance = scratch_.advance;
    if (scratch_.width > 0 && scratch_.height > 0) {
        // At x 1010 a glyph 20 wide needs 1031 of 1024 pixels, so it opens a new shelf below the
        // tallest glyph of this one.
        if (shelfX_ + scratch_.width + kPadding > kSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_ + kPadding;
            shelfHeight_ = 0;
        }
        if (shelfY_ + scratch_.height > kSize || scratch_.width > kSize) {
            full_ = true;
            // The empty glyph is not stored, so the character is tried again after the atlas is
            // cleared.
            return kNone;
        }
        g.x = shelfX_;
        g.y = shelfY_;
        g.width = scratch_.width;
        g.height = scratch_.height;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are packed one byte per pixel. With the default alignment of 4, a glyph 5 wide
        // would be read as 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, g.x, g.y, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, scratch_.alpha.data());
        shelfX_ += g.width + kPadding;
        shelfHeight_ = std::max(shelfHeight_, g.height);
    }
    // Blank glyphs are stored too, for their advance. References into the map survive later
    // insertions but not Clear.
    return glyphs_[key] = g;
}

}  // namespace sf
