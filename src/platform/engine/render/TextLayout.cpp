/*
 * Breaks text in two stages: BreakLines cuts it into paragraphs at line feeds, and BreakParagraph
 * fills each line with as many characters as fit. The lines are views, so the text must outlive
 * them.
 */
#include "platform/engine/render/TextLayout.h"

#include "platform/engine/render/Utf8Reader.h"
#include "platform/engine/ui/Utf8.h"

namespace sf {
namespace {

std::string_view TrimLeadingSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

void BreakParagraph(FontCache& fonts, std::string_view p, int pixelSize, float maxWidth, std::vector<std::string_view>& lines) {
    for (bool first = true;; first = false) {
        // The paragraph's own indentation stays; only wrapped lines lose their leading spaces.
        if (!first) p = TrimLeadingSpaces(p);
        float width = 0;
        size_t breakAt = 0;  // the best place to end this line found so far (0: none yet)
        size_t i = 0;
        bool cut = false;
        while (i < p.size()) {
            const size_t start = i;
            const char32_t c = utf8::Next(p, i);
            if (start > 0 && utf8::IsWide(c)) breakAt = start;
            width += fonts.Advance(c, pixelSize);
            // A space may hang past the edge: only something visible starts a new line.
            if (width > maxWidth && start > 0 && c != ' ') {
                // With advances of 10 and a width of 50, "ab cdef" overflows at "e" and breaks
                // after the space, leaving "cdef". Without a break place the word is cut before
                // the overflowing character; start > 0 guarantees each line at least one
                // character, so the loop ends.
                const size_t end = breakAt > 0 ? breakAt : start;
                lines.push_back(p.substr(0, end));
                p = p.substr(end);
                cut = true;
                break;
            }
            if (c == ' ' || utf8::IsWide(c)) breakAt = i;
        }
        if (!cut) {
            lines.push_back(p);
            return;
        }
    }
}

}  // namespace

void TextLayout::BreakLines(FontCache& fonts, std::string_view text, int pixelSize, float maxWidth,
                            std::vector<std::string_view>& lines) {
    lines.clear();
    size_t from = 0;
    // The equality lets empty text, or text ending in a line feed, produce a final empty line.
    while (from <= text.size()) {
        const size_t nl = text.find('\n', from);
        const std::string_view paragraph = text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
        if (maxWidth > 0) BreakParagraph(fonts, paragraph, pixelSize, maxWidth, lines);
        else lines.push_back(paragraph);
        if (nl == std::string_view::npos) break;
        from = nl + 1;
    }
}

}  // namespace sf
