#pragma once
// The game's one typeface (WenQuanYi Micro Hei covers Latin, Chinese and Japanese) at the pixel
// sizes asked for, with glyph advances and line heights remembered for measuring and the glyphs
// drawn into 8-bit coverage bitmaps. The face is opened once and set to each size as it is
// needed: every size opened on its own held a copy of the face's tables (some 0.3 MB each for
// this large font).
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sf {

struct GlyphBitmap {
    int width = 0, height = 0;       // the cell: the glyph on its line, baseline included
    std::vector<std::uint8_t> alpha;  // rows from the top
    float advance = 0;
    bool provided = false;  // the face has this character
};

class FontCache {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Ok() const { return ok_; }
    // The face set to a pixel size (1..256), opened on first use; null when the font is missing.
    // Valid until the next call with another size.
    TTF_Font* At(int pixelSize);
    float Advance(char32_t c, int pixelSize);
    float LineWidth(std::string_view utf8, int pixelSize);
    int LineHeight(int pixelSize);
    bool Rasterize(char32_t c, int pixelSize, GlyphBitmap& out);
    // Whether the face has a glyph for the character (a line feed is layout and needs none).
    bool Provides(char32_t c);
    // The characters of a UTF-8 text the face lacks, each once, in order; empty when it has them all.
    std::u32string MissingCharacters(std::string_view utf8);
    // Sizes the face was set to and (size, character) pairs measured so far: each new one costs
    // the font system work on the frame it first happens.
    long SizesOpened() const { return static_cast<long>(sizes_.size()); }
    long AdvancesMeasured() const { return static_cast<long>(advances_.size()); }

private:
    bool ok_ = false;
    TTF_Font* font_ = nullptr;
    bool openFailed_ = false;
    int size_ = 0;  // the size the face is set to
    std::unordered_map<std::uint64_t, float> advances_;  // (size << 32) | character
    std::map<int, int> lineHeights_;
    std::set<int> sizes_;
};

}  // namespace sf
