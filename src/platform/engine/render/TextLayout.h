#pragma once
// Breaks a label's text into lines: at line feeds, and where a line would run wider than the
// label, after a space or between Chinese and Japanese characters (a word longer than the line
// is cut where it must be).
#include <string_view>
#include <vector>

#include "platform/engine/render/FontCache.h"

namespace sf {

class TextLayout {
public:
    // `maxWidth` in pixels at `pixelSize`; 0 or less: no wrapping. The lines point into `text`.
    static void BreakLines(FontCache& fonts, std::string_view text, int pixelSize, float maxWidth,
                           std::vector<std::string_view>& lines);
};

}  // namespace sf
