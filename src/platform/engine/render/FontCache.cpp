/*
 * Opens one font face on first use, switches it between pixel sizes, and measures and draws
 * characters with it. Requests that need the face go through At, which changes the size of the one
 * shared face, so a pointer obtained earlier follows the latest size. Advances and line heights
 * are remembered per size, failed lookups included, so laying out the same text again does not
 * reach the font library.
 */
#include "platform/engine/render/FontCache.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/render/Utf8Reader.h"

namespace sf {
namespace {
constexpr int kMaxPixelSize = 256;
constexpr int kProbePixelSize = 32;  // any size answers the same for whether a glyph exists
}  // namespace

FontCache::FontCache() {
    // The font system counts its users: this reference is released in the destructor.
    ok_ = TTF_Init() == 0;
    if (!ok_) log::Error(std::string("Text: the font system did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // The face closes before TTF_Quit, which may shut down the library it belongs to.
    if (font_) TTF_CloseFont(font_);
    if (ok_) TTF_Quit();
}

TTF_Font* FontCache::At(int pixelSize) {
    // After one failed open, later calls stop here, so the file is not tried again and the error
    // is logged once.
    if (!ok_ || openFailed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    sizes_.insert(pixelSize);
    if (!font_) {
        font_ = TTF_OpenFontIndex(kFontPath, pixelSize, 0);
        if (!font_) {
            log::Error(std::string("Text: cannot open ") + kFontPath + ": " + TTF_GetError());
            openFailed_ = true;
            return nullptr;
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        size_ = pixelSize;
    }
    // size_ changes only when the library accepts the new size. After a refusal the two differ,
    // and the caller gets null instead of a face at the wrong size.
    if (pixelSize != size_ && TTF_SetFontSize(font_, pixelSize) == 0) size_ = pixelSize;
    return size_ == pixelSize ? font_ : nullptr;
}

float FontCache::Advance(char32_t c, int pixelSize) {
    // The size takes the upper 32 bits and the character the lower, so 'A' (65) at size 16 becomes
    // 16 * 2^32 + 65 and cannot collide with another pair.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_Font* font = At(pixelSize);
    if (!font || TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    return advances_[key] = static_cast<float>(advance);
}

float FontCache::LineWidth(std::string_view utf8, int pixelSize) {
    float width = 0;
    // The loop has no step of its own: Next moves i past the character it decodes.
    for (size_t i = 0; i < utf8.size();) width += Advance(utf8::Next(utf8, i), pixelSize);
    return width;
}

int FontCache::LineHeight(int pixelSize) {
    if (auto it = lineHeights_.find(pixelSize); it != lineHeights_.end()) return it->second;
    TTF_Font* font = At(pixelSize);
    // Without a face the pixel size serves as the line height, so lines still stand apart.
    return lineHeights_[pixelSize] = font ? TTF_FontLineSkip(font) : pixelSize;
}

bool FontCache::Provides(char32_t c) {
    if (c == U'\n') return true;
    TTF_Font* font = At(kProbePixelSize);
    return font && TTF_GlyphIsProvided32(font, c) != 0;
}

std::u32string FontCache::MissingCharacters(std::string_view utf8) {
    std::u32string missing;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = utf8::Next(utf8, i);
        if (!Provides(c) && missing.find(c) == std::u32string::npos) missing += c;
    }
    return missing;
}

bool FontCache::Rasterize(char32_t c, int pixelSize, GlyphBitmap& out) {
    out = {};
    TTF_Font* font = At(pixelSize);
    if (!font) return false;
    out.provided = TTF_GlyphIsProvided32(font, c) != 0;
    // Advance calls At with the same size, so font is still set correctly for the drawing below.
    out.advance = Advance(c, pixelSize);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return true;  // nothing to draw (a space)
    // The library hands back ARGB8888 (or something else on other builds): read it as that.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so rows are stepped in bytes before the
        // cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        // Alpha is the top byte: 0x80FFFFFF gives 0x80, a coverage of 128.
        for (int x = 0; x < out.width; ++x) out.alpha[static_cast<size_t>(y * out.width + x)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace sf
