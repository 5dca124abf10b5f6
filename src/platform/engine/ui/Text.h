#pragma once
// A text label. Without a renderer, sizes are estimated from the characters and the font size
// (wide for Chinese and Japanese characters); the renderer installs a measure hook that gives
// the real glyph metrics.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/ui/Graphic.h"

namespace sf {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    // Measures one line of text at a font size: its width in reference pixels.
    using MeasureHook = std::function<float(std::string_view line, int fontSize)>;
    static void SetMeasureHook(MeasureHook hook);
    static const MeasureHook& GetMeasureHook();
    // The estimate used without a hook: 0.55 x font size per narrow character, 1 x font size
    // per wide (CJK, kana, Hangul, full-width) character.
    static float EstimateLineWidth(std::string_view line, int fontSize);

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 shadowOffset{1, -1};
    // Best fit: the largest size between minSize and maxSize at which the text fits the rect.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    // Widest line and all lines' height at the given size (the font size when 0).
    float preferredWidth(int size = 0) const;
    float preferredHeight(int size = 0) const;
    // The size the text is drawn at: fontSize, or the best fit.
    int ResolvedFontSize() const;
    // The size another text would be drawn at in this label (a count it will show later).
    int ResolvedFontSizeFor(std::string_view other) const;
    // Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 bottom ... 1 top) alignment.
    Vector2 AlignmentFactors() const { return AlignmentFactors(alignment); }
    static Vector2 AlignmentFactors(TextAnchor anchor);
    // The anchors by name, as templates write them ("MiddleCenter").
    static const std::vector<std::pair<std::string_view, TextAnchor>>& AnchorNames();

protected:
    void Load(const Fields& f) override;

private:
    float WidthOf(std::string_view value, int size) const;
    float HeightOf(std::string_view value, int size) const;
};

}  // namespace sf
