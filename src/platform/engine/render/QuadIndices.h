#pragma once
// The index buffer every quad batch shares: quad q is the triangles (4q, 4q+1, 4q+2) and
// (4q, 4q+2, 4q+3). 16-bit indices reach 16383 quads, so longer batches are drawn in parts.
#include <epoxy/gl.h>

#include <cstddef>

namespace sf {

inline constexpr size_t kQuadsPerDraw = 16383;

// Creates the buffer and binds it as the element buffer of the bound vertex array.
GLuint CreateQuadIndexBuffer();

}  // namespace sf
