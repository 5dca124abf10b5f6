/*
 * Draws the whole interface from one vertex buffer filled afresh for each call. Draw walks the
 * raycaster's list, and the Add methods turn each graphic into quads in screen pixels, with y
 * pointing up, which all pass through Quad or Triangle. Neighbouring quads with the same texture
 * and sampling form a batch, and batches are drawn in list order, so later graphics cover earlier
 * ones. The Add methods depend on members set beforehand, such as the scale and the clip
 * rectangle. Warm sends a label down the same path to fill the font caches, then throws the quads
 * away.
 */
#include "platform/engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/QuadIndices.h"
#include "platform/engine/render/Shaders.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/render/Utf8Reader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiRaycaster.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {
namespace {

constexpr int kRadialSteps = 48;         // segments of a full circle
// What a label shows besides words once the level plays: counts, clocks, fractions, shares.
constexpr std::string_view kCountCharacters = "0123456789:/%+-., ";
constexpr int kLongestCount = 7;  // digits of the longest count a label shows (a reward)

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Finds where p lies within the rectangle as a fraction and takes the same fraction of the
// picture's range: x = 15 in 10 to 30 is 0.25. The tiny minimum size avoids dividing by zero.
Vector2 Remap(Vector2 p, const UiRect& from, Vector2 uvMin, Vector2 uvMax) {
    const Vector2 t = (p - from.min) / glm::max(from.Size(), Vector2{1e-6f, 1e-6f});
    return uvMin + t * (uvMax - uvMin);
}

}  // namespace

UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool UiPass::Init(const char* shaderHeader) {
    if (!program_.Build(shaderHeader, shaders::kUiVertex, shaders::kUiFragment, "interface")) return false;
    uScreen_ = program_.Uniform("uScreen");
    uPicture_ = program_.Uniform("uPicture");
    if (!solidProgram_.Build(shaderHeader, shaders::kUiVertex, shaders::kUiSolidFragment, "interface colour")) return false;
    uSolidScreen_ = solidProgram_.Uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vao_);
    // The vertex array remembers this index buffer, and Draw binds only the array, so it has to be
    // made while the array is bound.
    indexBuffer_ = CreateQuadIndexBuffer();
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glBindVertexArray(0);
    return true;
}

UiRect UiPass::ToScreen(const UiRect& r) const { return {r.min * scale_, r.max * scale_}; }

// Must run before the quad's vertices are added, since the new batch takes its first quad from the
// present vertex count. Only the last batch is compared: textures A, B, A make three batches,
// which preserves the painting order.
void UiPass::UseTexture(GLuint texture, Sampling sampling) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().sampling != sampling)
        batches_.push_back({texture, sampling, vertices_.size() / 4, 0});
}

void UiPass::Quad(UiRect rect, Vector2 uvMin, Vector2 uvMax, const Color& colour, GLuint texture, bool glyph) {
    if (clipped_) {
        const UiRect inside = rect.Intersect(clip_);
        if (inside.Width() <= 0 || inside.Height() <= 0) return;
        // The picture is cut along with the rectangle instead of being squeezed into it: if only
        // the left half is inside, u ends at 0.5. Both corners are worked out before rect is
        // overwritten, because they refer to its old size.
        const Vector2 newMin = Remap(inside.min, rect, uvMin, uvMax), newMax = Remap(inside.max, rect, uvMin, uvMax);
        rect = inside;
        uvMin = newMin;
        uvMax = newMax;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    // Drops what lies wholly outside the screen; a rectangle partly on it is kept whole.
    if (rect.max.x <= 0 || rect.max.y <= 0 || rect.min.x >= screen_.x || rect.min.y >= screen_.y) return;
    if (glyph) UseTexture(glyphs_, Sampling::Own);
    else UseTexture(texture, tiled_ ? Sampling::Tiled : Sampling::Clamped);
    // Texture rows are stored top first: the content's v (0 at the bottom) turns around here.
    vertices_.push_back({rect.min, {uvMin.x, 1 - uvMin.y}, colour});
    vertices_.push_back({{rect.max.x, rect.min.y}, {uvMax.x, 1 - uvMin.y}, colour});
    vertices_.push_back({rect.max, {uvMax.x, 1 - uvMax.y}, colour});
    vertices_.push_back({{rect.min.x, rect.max.y}, {uvMin.x, 1 - uvMax.y}, colour});
    ++batches_.back().quadCount;
}

void UiPass::Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc, const Color& colour, GLuint texture) {
    // Masks clip whole rectangles only; a radial fill inside a mask shows or hides as a whole.
    if (clipped_ && !clip_.Contains((a + b + c) / 3.0f)) return;
    UseTexture(texture, Sampling::Clamped);
    vertices_.push_back({a, {ua.x, 1 - ua.y}, colour});
    vertices_.push_back({b, {ub.x, 1 - ub.y}, colour});
    vertices_.push_back({c, {uc.x, 1 - uc.y}, colour});
    // The last corner is repeated so that a triangle fills a quad's four vertices and can use the
    // same index buffer. The quad's second triangle has no area and draws nothing.
    vertices_.push_back({c, {uc.x, 1 - uc.y}, colour});
    ++batches_.back().quadCount;
}

void UiPass::Draw(GpuTextures& textures, FontCache& fonts, GlyphAtlas& atlas, Vector2 screen) {
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    // These members are read by the Add methods and by Quad, so they are set before the list is
    // walked.
    scale_ = UiScreen::ScaleFactor();
    screen_ = screen;
    white_ = textures.White();
    atlas.BeginFrame();
    glyphs_ = atlas.Texture();
    for (Graphic* g : UiRaycaster::DrawList()) {
        clip_ = RectMask2D::ClipRect(g->gameObject(), &clipped_);
        // The mask's rectangle is scaled to pixels because Quad compares it with rectangles
        // already in pixels.
        clip_ = ToScreen(clip_);
        if (auto* text = dynamic_cast<Text*>(g)) AddText(*text, fonts, atlas);
        else if (auto* image = dynamic_cast<Image*>(g)) AddImage(*image, textures);
        else if (auto* raw = dynamic_cast<RawImage*>(g)) AddRawImage(*raw, textures);
    }
    if (vertices_.empty()) return;

    // Other passes may have changed the program since the last call, so the first batch must bind
    // its own again.
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: 0.5 drawn over 0 leaves 0.5
    // where the colour's factors would leave 0.25, and an opaque target stays at 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        UseProgramFor(b.texture, screen);
        // The solid-colour program is used for the white texture, so such batches need no picture
        // or sampler bound.
        if (b.texture != white_) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            // A bound sampler object overrides a texture's own settings, so it is removed for
            // glyphs, which use those of the atlas.
            if (b.sampling == Sampling::Own) GpuTextures::UnbindSampler();
            else textures.BindSampler(b.sampling == Sampling::Tiled, false);
        }
        for (size_t done = 0; done < b.quadCount; done += kQuadsPerDraw) {
            // Indices start from 0 in every draw, so the attribute pointers are moved instead: a
            // batch starting at quad 10 begins 40 vertices into the buffer.
            const size_t base = (b.firstQuad + done) * 4 * sizeof(Vertex);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(base + offsetof(Vertex, position)));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(base + offsetof(Vertex, uv)));
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(base + offsetof(Vertex, color)));
            const size_t count = std::min(kQuadsPerDraw, b.quadCount - done);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls_;
        }
    }
    glBindVertexArray(0);
    // A sampler left bound would also override the settings of textures that later passes put on
    // this unit.
    GpuTextures::UnbindSampler();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

int UiPass::PixelSize(int fontSize) const {
    // Rounds to whole pixels and never below 1: size 15 at a scale of 1.5 is 22.5 and becomes 23.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_)));
}

void UiPass::Warm(const Text& text, FontCache& fonts, GlyphAtlas& atlas) {
    scale_ = UiScreen::ScaleFactor();
    glyphs_ = atlas.Texture();
    // A mask left from the last Draw must not clip here.
    clipped_ = false;
    // AddTextRun asks the atlas for each character before it makes a quad, so the glyphs are
    // fetched even though the quads are discarded just below.
    if (!text.text.empty()) AddTextRun(text, fonts, atlas, {0, 0}, Color());
    vertices_.clear();
    batches_.clear();
    // A count the label is given later finds its size now for every length it may have, and
    // its characters are drawn at each size found; a best-fit label measures them at every size
    // its search passes on the way down.
    std::set<int> sizes;
    // Tries "8", "88" and so on up to seven digits; the set keeps each resulting size once, in
    // rising order.
    for (int digits = 1; digits <= kLongestCount; ++digits)
        sizes.insert(text.ResolvedFontSizeFor(std::string(static_cast<size_t>(digits), '8')));
    if (text.bestFit)
        for (int size = *sizes.begin(); size <= text.maxSize; ++size) fonts.LineWidth(kCountCharacters, size);
    for (int size : sizes) {
        const int pixelSize = PixelSize(size);
        fonts.LineHeight(pixelSize);
        for (char c : kCountCharacters) atlas.Get(fonts, static_cast<char32_t>(c), pixelSize);
    }
}

void UiPass::UseProgramFor(GLuint texture, Vector2 screen) {
    // The white texture doubles as the mark for plain colour. The screen size is set at each
    // change of program because each program has uniforms of its own.
    const GlProgram& wanted = texture == white_ ? solidProgram_ : program_;
    if (current_ == &wanted) return;
    current_ = &wanted;
    wanted.Use();
    if (&wanted == &solidProgram_) {
        glUniform2f(uSolidScreen_, screen.x, screen.y);
    } else {
        glUniform2f(uScreen_, screen.x, screen.y);
        glUniform1i(uPicture_, 0);
    }
}

void UiPass::AddImage(const Image& image, GpuTextures& textures) {
    const Color colour = image.DrawColor();
    if (colour.a <= 0.0f) return;
    const auto& sprite = image.sprite();
    const UiRect full = image.WorldRect();
    const UiRect drawn = image.DrawRect();
    switch (image.type) {
        case ImageType::Sliced:
            // Without a sprite there are no borders to keep, so the image falls through to the
            // plain quad at the end, as a tiled one does.
            if (sprite) return AddSliced(image, full, *sprite, colour, textures.Get(sprite));
            break;
        case ImageType::Tiled:
            if (sprite) {
                // One repeat covers as many reference units as the sprite has pixels: a 100 by 50
                // rectangle with a 20 by 25 sprite gets 5 by 2. Coordinates above 1 need the
                // repeating sampler, so tiled_ is raised for this one Quad call and lowered right
                // after.
                const Vector2 repeats = full.Size() / Vector2(sprite->Width(), sprite->Height());
                tiled_ = true;
                Quad(ToScreen(full), {0, 0}, repeats, colour, textures.Get(sprite), false);
                tiled_ = false;
                return;
            }
            break;
        case ImageType::Filled:
            if (image.fillMethod == FillMethod::Radial360)
                return AddRadial(image, full, colour, textures.Get(sprite));
            // The drawn rect is the filled part of the whole; the picture is cut the same way.
            return Quad(ToScreen(drawn), Remap(drawn.min, full, {0, 0}, {1, 1}), Remap(drawn.max, full, {0, 0}, {1, 1}), colour,
                        textures.Get(sprite), false);
        case ImageType::Simple: break;
    }
    Quad(ToScreen(drawn), {0, 0}, {1, 1}, colour, textures.Get(sprite), false);
}

void UiPass::AddSliced(const Image& image, UiRect rect, const Texture& sprite, const Color& colour, GLuint texture) {
    // Borders keep their size in reference pixels (one texture pixel each); a rect too small for
    // them squeezes them evenly.
    const Vector4 b = image.border;
    // Borders of 20 and 20 in a width of 30 give 0.75, so each becomes 15 wide and nothing is left
    // between them. The small minimum keeps an image without borders from dividing by zero.
    const float sx = std::min(1.0f, rect.Width() / std::max(b.x + b.z, 1e-3f));
    const float sy = std::min(1.0f, rect.Height() / std::max(b.y + b.w, 1e-3f));
    const float xs[4] = {rect.min.x, rect.min.x + b.x * sx, rect.max.x - b.z * sx, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y * sy, rect.max.y - b.w * sy, rect.max.y};
    const float w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    // Picture coordinates use the unsqueezed borders, so a narrow rectangle shrinks the border art
    // instead of cropping it.
    const float us[4] = {0, b.x / w, 1 - b.z / w, 1};
    const float vs[4] = {0, b.y / h, 1 - b.w / h, 1};
    // Nine cells, bottom row first. Cells without width or height, such as those of a missing
    // border, are dropped by Quad.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Quad(ToScreen({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}), {us[col], vs[row]}, {us[col + 1], vs[row + 1]},
                 colour, texture, false);
}

void UiPass::AddRadial(const Image& image, UiRect rect, const Color& colour, GLuint texture) {
    // Filled clockwise from the bottom, as the game's cool-down dials run.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // A quarter fill takes 12 segments, and 0.1 takes 5 because 4.8 is rounded up. An empty dial
    // still makes one segment, but with no area.
    const int steps = std::max(1, static_cast<int>(std::ceil(fill * kRadialSteps)));
    const Vector2 centre = rect.Center(), half = rect.Size() * 0.5f;
    auto edge = [&](float turn) {
        const float a = turn * 6.2831853f;
        // Turn 0 points straight down and a quarter turn points left, which is clockwise with y
        // up.
        const Vector2 d{-std::sin(a), -std::cos(a)};
        // Follows the direction to the rectangle's border by taking the nearer of the vertical and
        // horizontal sides. With halves of 50 and 20 at 45 degrees, the distances are 70.7 and
        // 28.3, so it stops at 28.3. A direction parallel to a side gets a huge distance, so the
        // other side wins.
        const float reach = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                                     std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return centre + d * reach;
    };
    const Vector2 uvCentre{0.5f, 0.5f};
    for (int i = 0; i < steps; ++i) {
        // The steps divide the filled part rather than the full circle, so the last edge lands
        // exactly on the fill amount.
        const Vector2 a = edge(fill * static_cast<float>(i) / static_cast<float>(steps));
        const Vector2 b = edge(fill * static_cast<float>(i + 1) / static_cast<float>(steps));
        Triangle(centre * scale_, a * scale_, b * scale_, uvCentre, Remap(a, rect, {0, 0}, {1, 1}),
                 Remap(b, rect, {0, 0}, {1, 1}), colour, texture);
    }
}

void UiPass::AddRawImage(const RawImage& image, GpuTextures& textures) {
    const Color colour = image.DrawColor();
    if (colour.a <= 0.0f) return;
    // x and y are the lower corner and z and w the size: (0.5, 0, 0.5, 1) shows the right half of
    // the picture.
    const Vector4 r = image.uvRect;
    Quad(ToScreen(image.WorldRect()), {r.x, r.y}, {r.x + r.z, r.y + r.w}, colour, textures.Get(image.texture), false);
}

void UiPass::AddText(const Text& text, FontCache& fonts, GlyphAtlas& atlas) {
    const Color colour = text.DrawColor();
    if (colour.a <= 0.0f || text.text.empty()) return;
    if (text.shadow) {
        Color shade = text.shadowColor;
        // The shadow fades with its text: 0.5 on a label at 0.5 gives 0.25. It is added first so
        // that the text covers it.
        shade.a *= colour.a;
        AddTextRun(text, fonts, atlas, text.shadowOffset * scale_, shade);
    }
    AddTextRun(text, fonts, atlas, {0, 0}, colour);
}

void UiPass::AddTextRun(const Text& text, FontCache& fonts, GlyphAtlas& atlas, Vector2 offset, const Color& colour) {
    const UiRect rect = ToScreen(text.WorldRect());
    const int pixelSize = PixelSize(text.ResolvedFontSize());
    // The extra half pixel keeps text that just fits its label from wrapping over a rounding
    // difference.
    TextLayout::BreakLines(fonts, text.text, pixelSize, rect.Width() + 0.5f, lines_);
    const float lineHeight = static_cast<float>(fonts.LineHeight(pixelSize)) * text.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    const Vector2 align = text.AlignmentFactors();
    // This is the top of the first line; lines go downwards from it. For a 40 pixel block in a 100
    // pixel label it is 40 above the bottom at factor 0, 70 at 0.5 and 100 at 1. Rounding keeps
    // the first line on whole pixels.
    float top = std::round(rect.min.y + blockHeight + (rect.Height() - blockHeight) * align.y + offset.y);
    const float atlasSize = static_cast<float>(GlyphAtlas::kSize);
    for (std::string_view line : lines_) {
        float x = std::round(rect.min.x + (rect.Width() - fonts.LineWidth(line, pixelSize)) * align.x + offset.x);
        for (size_t i = 0; i < line.size();) {
            const AtlasGlyph& g = atlas.Get(fonts, utf8::Next(line, i), pixelSize);
            // A glyph without a picture adds no quad but still moves x on by its advance.
            if (g.width > 0) {
                const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
                const float gx = static_cast<float>(g.x), gy = static_cast<float>(g.y);
                // The atlas counts rows from the top, while Quad expects v from the bottom and
                // turns it round. The 1 minus here cancels that, so the glyph's own rows are read.
                Quad({{x, top - h}, {x + w, top}}, {gx / atlasSize, 1 - (gy + h) / atlasSize},
                     {(gx + w) / atlasSize, 1 - gy / atlasSize}, colour, 0, true);
            }
            x += g.advance;
        }
        top -= lineHeight;
    }
}

}  // namespace sf
