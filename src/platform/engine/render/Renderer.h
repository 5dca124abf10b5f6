#pragma once
// The forward renderer. Each frame, after the scripts' LateUpdate: the lit and fogged world seen
// by the main camera, the sky where nothing covers it, see-through meshes, particles,
// billboards, lines and trails, then the first-person layer over a cleared depth buffer (the
// weapon in hand never sinks into walls), and the interface on top. Then the frame is shown.
// The scene may be drawn at a fraction of the window's resolution and scaled up under the
// interface (RenderSettings::sceneScale). A frame is shown when the next one starts drawing.
//
// It draws only into an open Window; without one (headless runs) it is never created and the
// drawing components cost nothing but their list entries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace sf {

class Camera;
class Texture;
class Window;
struct FrameContext;

class Renderer : public EngineSystem {
public:
    static constexpr int kOrder = 1000;  // draws after every other system's late update

    struct FrameStats {
        size_t meshes = 0;       // objects drawn (after culling), world and first person
        int meshDrawCalls = 0;
        size_t spriteQuads = 0;  // particles, billboards and line segments
        int uiDrawCalls = 0;
        // Milliseconds of this thread: showing the frame before (waiting for the rasteriser
        // threads), uploading the pictures loaded, sending the world and the interface.
        double swapMs = 0, uploadMs = 0, sceneMs = 0, uiMs = 0;
    };
    // What the graphics side has done so far of the work that costs on the frame it first
    // happens: font sizes set, glyph advances measured, glyphs drawn into the atlas, pictures
    // and meshes uploaded, pictures' mipmaps made.
    struct Totals {
        long fontSizes = 0, advances = 0, glyphs = 0, textures = 0, meshes = 0, mipmaps = 0;
    };

    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Order() const override { return kOrder; }
    void Render() override;

    // Writes the next frame drawn to a PNG file (rows top first). False (logged) when there is
    // no renderer with a window to draw it.
    static bool SaveScreenshot(const std::string& path);
    // The last frame drawn as RGBA rows from the bottom, kept when asked for with KeepFrames.
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    const std::vector<std::uint8_t>& LastFrame(int& width, int& height) const;
    const FrameStats& Stats() const { return stats_; }
    Totals Counted() const;
    // Uploads the pictures with their mipmaps now, for pictures the world draws later (effects
    // of a fight): making mipmaps waits for the rasteriser to finish what it was given. The next
    // frame also draws with each of them once, out of sight (see WarmDrawStates). A no-op
    // without a window.
    static void PrepareWorldPictures(const std::vector<std::shared_ptr<Texture>>& pictures);
    // Whether the graphics side started (a context and every shader).
    bool Ready() const { return ready_; }

private:
    struct Passes;
    // The passes of the running renderer, started if need be; null without a window.
    static Passes* ReadyPasses();
    bool EnsureReady(Window& window);
    void WarmSceneTexts();
    void WarmDrawStates();
    void DrawFrame(Window& window);
    void DrawScene(Camera& camera, FrameContext& frame, float aspect);
    void ReadBack(int width, int height);

    std::unique_ptr<Passes> passes_;
    bool ready_ = false;
    bool failed_ = false;
    bool keepFrames_ = false;
    bool framePending_ = false;  // drawn, handed to the rasteriser, not yet shown
    std::string pendingScreenshot_;
    std::optional<std::string> warmedScene_;  // the scene whose labels were warmed
    std::vector<std::uint32_t> picturesToWarm_;  // GL names prepared for the world, not yet drawn with
    std::vector<std::uint8_t> frame_;
    int frameWidth_ = 0, frameHeight_ = 0;
    std::uint64_t framesDrawn_ = 0;
    FrameStats stats_;
};

}  // namespace sf
