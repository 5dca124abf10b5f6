// A chunky 5x7 pixel font for the few words and digits drawn into pictures (medal numbers,
// banner titles). Cells are drawn as slightly rounded squares so the text stays crisp when scaled.
#pragma once

#include <string_view>

#include "Canvas.h"

namespace contentgen {

// The text as one shape, left-top at (x, y), each font pixel `cell` pixels wide.
Sdf PixelText(std::string_view text, float x, float y, float cell);
float PixelTextWidth(std::string_view text, float cell);
inline float PixelTextHeight(float cell) { return 7 * cell; }

}  // namespace contentgen
