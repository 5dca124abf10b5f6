/*
 * Measures text and picks a font size for it. Widths come line by line from a measuring hook
 * shared by all texts, or from a rough estimate per character when none is set; heights come from
 * the line count alone. Best fit repeats both measurements at falling sizes until the text fits
 * its box. Only '\n' breaks lines here; long lines are not wrapped.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/UiFields.h"
#include "platform/engine/ui/Utf8.h"

namespace sf {
namespace {
constexpr float kNarrowWidth = 0.55f;  // of the font size, for Latin letters and digits
constexpr float kWideWidth = 1.0f;     // for Chinese and Japanese characters
constexpr float kLineHeight = 1.2f;    // of the font size, before lineSpacing

Text::MeasureHook& Hook() {
    // Created on first use, so the hook can be set from other static initializers whatever their
    // order.
    static Text::MeasureHook hook;
    return hook;
}

// The views point into `text`, which must outlive them. Empty text gives one empty line, and "a\n"
// gives two lines, "a" and "".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}
}  // namespace

const std::vector<std::pair<std::string_view, TextAnchor>>& Text::AnchorNames() {
    static const std::vector<std::pair<std::string_view, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

// An empty hook brings the estimate back.
void Text::SetMeasureHook(MeasureHook hook) { Hook() = std::move(hook); }
const Text::MeasureHook& Text::GetMeasureHook() { return Hook(); }

float Text::EstimateLineWidth(std::string_view line, int fontSize) {
    float em = 0;
    // Counts decoded characters, not bytes: two Latin letters and one wide character at size 20
    // give (0.55 + 0.55 + 1) * 20 = 42.
    for (char32_t c : utf8::Decode(line)) em += utf8::IsWide(c) ? kWideWidth : kNarrowWidth;
    return em * static_cast<float>(fontSize);
}

float Text::WidthOf(std::string_view value, int size) const {
    // Zero or a negative size means the text's own fontSize.
    if (size <= 0) size = fontSize;
    float widest = 0;
    for (std::string_view line : Lines(value))
        widest = std::max(widest, Hook() ? Hook()(line, size) : EstimateLineWidth(line, size));
    return widest;
}

float Text::HeightOf(std::string_view value, int size) const {
    if (size <= 0) size = fontSize;
    // Lines would report one line for empty text, which must take no height.
    if (value.empty()) return 0;
    return static_cast<float>(Lines(value).size()) * static_cast<float>(size) * kLineHeight * lineSpacing;
}

float Text::preferredWidth(int size) const { return WidthOf(text, size); }
float Text::preferredHeight(int size) const { return HeightOf(text, size); }

int Text::ResolvedFontSize() const { return ResolvedFontSizeFor(text); }

int Text::ResolvedFontSizeFor(std::string_view other) const {
    if (!bestFit) return fontSize;
    const Vector2 box = WorldRect().Size();
    // The largest size that fits; the minimum when even that overflows.
    for (int size = maxSize; size > minSize; --size)
        if (WidthOf(other, size) <= box.x && HeightOf(other, size) <= box.y) return size;
    return minSize;
}

Vector2 Text::AlignmentFactors(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Relies on the anchors being numbered from 0 row by row from the top, three to a row: index 5
    // is column 2, row 1 and gives (1, 0.5). y is 1 at the top.
    const int column = index % 3, row = index / 3;
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

void Text::Load(const Fields& f) {
    Graphic::Load(f);
    f.Get("text", text);
    f.Get("fontSize", fontSize);
    GetEnum(f, "alignment",
            Text::AnchorNames(),
            alignment);
    f.Get("lineSpacing", lineSpacing);
    f.Get("shadow", shadow);
    f.Get("shadowColor", shadowColor);
    f.Get("shadowOffset", shadowOffset);
    // The two size limits matter only while bestFit is on; otherwise fontSize is used as it is.
    f.Get("bestFit", bestFit);
    f.Get("minSize", minSize);
    f.Get("maxSize", maxSize);
}

}  // namespace sf
