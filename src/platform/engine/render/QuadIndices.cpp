/*
 * Builds six 16-bit indices for each quad's four vertices in a CPU-side list, then uploads the
 * list once as static data and hands the buffer's name to the caller.
 */
#include "platform/engine/render/QuadIndices.h"

#include <cstdint>
#include <vector>

namespace sf {

GLuint CreateQuadIndexBuffer() {
    std::vector<std::uint16_t> indices;
    indices.reserve(kQuadsPerDraw * 6);
    for (size_t q = 0; q < kQuadsPerDraw; ++q) {
        // The cast never wraps: the last quad, 16382, starts at 65528 and ends at 65531.
        const auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                       static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

}  // namespace sf
