#pragma once
// The renderer's shader sources (GLSL ES 3.00 bodies; GlProgram puts the version line on top).
// Kept cheap: software rasterisers draw the game too.
namespace sf::shaders {

// Lit, fogged meshes, one instance per object: model matrix, colour, emission and tiling.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kMeshOpaqueFragment;
// The sky: a dome at the far plane, its gradient worked out per vertex and the sun per pixel.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// The sky while the sun and its glow are out of view: the gradient alone.
extern const char* const kSkyPlainFragment;
// Camera-facing quads: particles, billboards, lines and trails.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The interface: pictures and text glyphs in screen pixels.
extern const char* const kUiVertex;
extern const char* const kUiFragment;
// The interface's plain colour (no picture): the vertex colour alone.
extern const char* const kUiSolidFragment;

}  // namespace sf::shaders
