#pragma once
// The renderer's shader sources (GLSL ES 3.00 bodies; GlProgram puts the version line on top).
// Kept cheap: software rasterisers draw the game too.
namespace sf::shaders {

// Lit, fogged meshes, one instance per object: model matrix, colour, emission and tiling.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky: a screen-filling triangle at the far plane, gradient and sun worked out per pixel.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing quads: particles, billboards, lines and trails.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The interface: pictures and text glyphs in screen pixels.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace sf::shaders
