#pragma once
// Draws the interface on top of the world: every visible image, raw image and text label in the
// interface's draw order (canvases by sorting order, then hierarchy), clipped by their masks.
// All quads of a frame go into one buffer; a draw call ends only where the picture or its
// sampling changes. Text glyphs are pictures too: the glyph atlas reads as white with the
// glyph's coverage for alpha, so one texture read per pixel serves pictures and text alike
// (a second sampler and a branch per pixel cost a software rasteriser a third of its frame).
// Plain colour (an image without a picture: panels, bars, the hurt tint over the whole screen)
// is drawn by a second program that reads no texture at all, and quads wholly off the screen
// are left out.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/GlProgram.h"
#include "platform/engine/render/GlyphAtlas.h"
#include "platform/engine/render/GpuTextures.h"
#include "platform/engine/ui/UiRect.h"

namespace sf {

class Image;
class RawImage;
class Text;

class UiPass {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    bool Init(const char* shaderHeader);
    void Draw(GpuTextures& textures, FontCache& fonts, GlyphAtlas& atlas, Vector2 screen);
    // Measures and draws into the atlas every size and glyph the label would need if it showed
    // now, hidden or not, and those of any count it may show later; keeps no quads.
    void Warm(const Text& text, FontCache& fonts, GlyphAtlas& atlas);
    int DrawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    // How a batch's picture is read: clamped or wrapping edges, or (the glyph atlas) as the
    // texture's own settings say.
    enum class Sampling { Clamped, Tiled, Own };
    struct Batch {
        GLuint texture;
        Sampling sampling;
        size_t firstQuad, quadCount;
    };
    // A quad in screen pixels with texture coordinates (0 at the picture's top), clipped.
    void Quad(UiRect rect, Vector2 uvMin, Vector2 uvMax, const Color& colour, GLuint texture, bool glyph);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc, const Color& colour, GLuint texture);
    void AddImage(const Image& image, GpuTextures& textures);
    void AddSliced(const Image& image, UiRect rect, const Texture& sprite, const Color& colour, GLuint texture);
    void AddRadial(const Image& image, UiRect rect, const Color& colour, GLuint texture);
    void AddRawImage(const RawImage& image, GpuTextures& textures);
    void AddText(const Text& text, FontCache& fonts, GlyphAtlas& atlas);
    void AddTextRun(const Text& text, FontCache& fonts, GlyphAtlas& atlas, Vector2 offset, const Color& colour);
    int PixelSize(int fontSize) const;  // a label's font size on this screen
    UiRect ToScreen(const UiRect& canvasRect) const;
    void UseTexture(GLuint texture, Sampling sampling);

    // Picks the program for a batch's picture (plain colour or textured), switching only on a change.
    void UseProgramFor(GLuint texture, Vector2 screen);

    GlProgram program_;
    GlProgram solidProgram_;
    const GlProgram* current_ = nullptr;
    GLint uScreen_ = -1, uPicture_ = -1, uSolidScreen_ = -1;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<std::string_view> lines_;
    float scale_ = 1;
    Vector2 screen_{0, 0};
    bool clipped_ = false;
    UiRect clip_;
    bool tiled_ = false;  // the image being added tiles its picture
    GLuint white_ = 0;
    GLuint glyphs_ = 0;  // the glyph atlas's texture
    int drawCalls_ = 0;
};

}  // namespace sf
