#include "platform/engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Lap.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/FrameContext.h"
#include "platform/engine/render/GlyphAtlas.h"
#include "platform/engine/render/GpuTextures.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshPass.h"
#include "platform/engine/render/RenderList.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/SceneTarget.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/render/SkyPass.h"
#include "platform/engine/render/SpritePass.h"
#include "platform/engine/render/UiPass.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/window/Window.h"

namespace sf {
namespace {

constexpr float kFirstPersonNearPlane = 0.01f;
constexpr float kFirstPersonDepth = 0.01f;  // the depth range's front share kept for the weapon in hand
constexpr std::uint64_t kSweepEveryFrames = 600;  // forget freed pictures and meshes now and then
constexpr int kMaxGlErrorsLogged = 5;

// The ES context has only the single-precision call, a desktop one older than 4.1 only the other.
void DepthRange(float nearEnd, float farEnd) {
    if (epoxy_is_desktop_gl()) glDepthRange(nearEnd, farEnd);
    else glDepthRangef(nearEnd, farEnd);
}

const char* GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}

void LightFrame(FrameContext& frame) {
    frame.sky = RenderSettings::skybox();
    frame.ambient = Vector3(frame.sky.ambient);
    frame.fogColor = Vector3(frame.sky.fogColor);
    frame.fogDensity = RenderSettings::fog() ? frame.sky.fogDensity : 0.0f;
    if (const Light* sun = Light::Sun()) {
        frame.sunDirection = sun->DirectionToLight();
        frame.sunColor = Vector3(sun->color) * sun->intensity;
    } else {
        frame.sunDirection = frame.sky.sunDirection;
        frame.sunColor = Vector3(frame.sky.sunColor);
    }
}

Matrix4 FixedViewMatrix(const RenderSettings::FixedView& v) {
    const Matrix4 world = glm::translate(Matrix4(1.0f), v.position) * glm::mat4_cast(Euler(v.pitch, v.yaw, 0));
    return glm::inverse(world);
}

// See-through meshes blend over what is drawn and leave the depth as it is. The blend is set
// afresh: the sprite pass may have left its glowing (additive) one behind.
void SeeThrough(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(on ? GL_FALSE : GL_TRUE);
}

// Gives the draw calls.
int DrawSeeThrough(MeshPass& meshes, MeshPass::List list, const FrameContext& frame) {
    SeeThrough(true);
    meshes.Draw(list, frame);
    SeeThrough(false);
    return meshes.DrawCalls();
}

// The world's depth test and faces, and its depths kept clear of the front sliver the weapon in
// hand draws into, so the weapon goes over the world without filling the depth buffer again in
// the middle of a frame.
void WorldState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    DepthRange(kFirstPersonDepth, 1.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // front faces wind clockwise on screen in the left-handed world
    glDisable(GL_BLEND);
}

// The weapon in hand, in the front sliver of the depth range its own near camera draws into.
int DrawFirstPerson(MeshPass& meshes, MeshPass::List list, const FrameContext& near) {
    DepthRange(0.0f, kFirstPersonDepth);
    int drawCalls = 0;
    if (list == MeshPass::List::FirstPersonTransparent) {
        drawCalls = DrawSeeThrough(meshes, list, near);
    } else {
        meshes.Draw(list, near);
        drawCalls = meshes.DrawCalls();
    }
    DepthRange(kFirstPersonDepth, 1.0f);
    return drawCalls;
}

}  // namespace

struct Renderer::Passes {
    GpuTextures textures;
    MeshPass meshes;
    SkyPass sky;
    SpritePass sprites;
    FontCache fonts;
    GlyphAtlas atlas;
    UiPass ui;
    SceneTarget scene;
};

// The window is made first so that it outlives the renderer (systems go in reverse order) and
// the renderer's GL objects are released while their context still exists.
Renderer::Renderer() { Engine::Get().GetSystem<Window>(); }

Renderer::~Renderer() {
    if (ready_) {
        Text::SetMeasureHook(nullptr);
        RenderActivity::SetDrawing(false);
    }
}

bool Renderer::EnsureReady(Window& window) {
    if (ready_ || failed_) return ready_;
    log::Info(std::string("Renderer: ") + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
    passes_ = std::make_unique<Passes>();
    const char* header = window.ShaderHeader();
    ready_ = passes_->meshes.Init(header) && passes_->sky.Init(header) && passes_->sprites.Init(header) &&
             passes_->ui.Init(header) && passes_->atlas.Init();
    if (!ready_) {
        failed_ = true;
        passes_.reset();
        log::Error("Renderer: drawing is off, the shaders did not build");
        return false;
    }
    // Labels measure with the real glyphs from now on.
    FontCache* fonts = &passes_->fonts;
    Text::SetMeasureHook([fonts](std::string_view line, int fontSize) { return fonts->LineWidth(line, fontSize); });
    RenderActivity::SetDrawing(true);
    return true;
}

Renderer::Totals Renderer::Counted() const {
    if (!passes_) return {};
    const Passes& p = *passes_;
    return {p.fonts.SizesOpened(), p.fonts.AdvancesMeasured(), p.atlas.GlyphsDrawn(), p.textures.Uploads(),
            p.meshes.Meshes().Uploads(), p.textures.MipmapsMade()};
}

Renderer::Passes* Renderer::ReadyPasses() {
    Renderer* renderer = Engine::Get().FindSystem<Renderer>();
    Window* window = Engine::Get().FindSystem<Window>();
    if (!renderer || !window || !window->IsOpen() || !renderer->EnsureReady(*window)) return nullptr;
    return renderer->passes_.get();
}

// A scene's labels, shown or hidden, are measured and drawn into the atlas on its first frame:
// a panel or a count shown later (the pause, the shop, the settings, the results, the clock)
// then opens no font size and draws no glyph in the middle of play.
void Renderer::WarmSceneTexts() {
    warmedScene_ = Engine::Get().ActiveSceneName();
    std::vector<Text*> texts;
    for (const auto& object : Engine::Get().Objects())
        if (!object->IsDestroying()) object->AppendComponents<Text>(texts);
    Passes& p = *passes_;
    // The last scene's glyphs go: the two scenes' together could fill the atlas, which would
    // then start over in the middle of play.
    p.atlas.Clear();
    for (const Text* text : texts) p.ui.Warm(*text, p.fonts, p.atlas);
}

void Renderer::PrepareWorldPictures(const std::vector<std::shared_ptr<Texture>>& pictures) {
    Passes* p = ReadyPasses();
    if (!p) return;
    Renderer* renderer = Engine::Get().FindSystem<Renderer>();
    for (const auto& picture : pictures) renderer->picturesToWarm_.push_back(p->textures.GetMipmapped(picture));
    renderer->picturesToWarm_.push_back(p->textures.GetMipmapped(nullptr));  // the white of meshes without one
    renderer->picturesToWarm_.push_back(p->sprites.SoftDot(p->textures));
}

// A software rasteriser builds the machine code for a draw the first time it meets that draw's
// blend, depth and picture kind, which took 8 ms on the frame the first soldiers came in (their
// see-through ground shadows) and a little on the first shot's sparks. Drawing with every
// prepared picture under the world's state, opaque and see-through meshes and both kinds of
// sprite, does that with the level's load. Called before the frame's clear,
// which wipes the speck from the depth, and the sky or the world draws over its pixel.
void Renderer::WarmDrawStates() {
    Passes& p = *passes_;
    WorldState();
    p.textures.BindSampler(true);
    p.meshes.WarmDrawStates(picturesToWarm_, false);
    SeeThrough(true);
    p.meshes.WarmDrawStates(picturesToWarm_, true);
    SeeThrough(false);
    p.textures.BindSampler(false);
    p.sprites.WarmDrawStates(picturesToWarm_);
    GpuTextures::UnbindSampler();
    DepthRange(0.0f, 1.0f);
    picturesToWarm_.clear();
}

// A frame is shown at the start of the next one's drawing, not at the end of its own: the
// showing waits for the rasteriser threads to finish its pixels, and meanwhile this thread has
// run the next frame's scripts and physics instead of waiting idle (a frame later on screen).
void Renderer::Render() {
    Window* window = Engine::Get().FindSystem<Window>();
    if (!window || !window->IsOpen() || window->InBackground() || !EnsureReady(*window)) return;
    const SteadyTime swapStart = SteadyNow();
    if (framePending_) window->SwapBuffers();
    framePending_ = false;
    const double swapMs = MsSince(swapStart);
    DrawFrame(*window);
    stats_.swapMs = swapMs;
    const Vector2 size = window->DrawableSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (keepFrames_ || !pendingScreenshot_.empty()) ReadBack(width, height);
    if (!pendingScreenshot_.empty()) {
        Screenshot::WritePng(pendingScreenshot_, width, height, frame_);
        pendingScreenshot_.clear();
    }
    static int errorsLogged = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR && errorsLogged < kMaxGlErrorsLogged; e = glGetError(), ++errorsLogged)
        log::Warning("Renderer: GL error " + std::to_string(e));
    glFlush();
    framePending_ = true;
    if (++framesDrawn_ % kSweepEveryFrames == 0) {
        passes_->textures.Sweep();
        passes_->meshes.Meshes().Sweep();
    }
}

void Renderer::DrawFrame(Window& window) {
    Passes& p = *passes_;
    stats_ = {};
    SteadyTime phase = SteadyNow();
    p.textures.UploadLoaded();
    stats_.uploadMs = Lap(phase);
    const Vector2 screen = window.DrawableSize();
    Camera* camera = Camera::main();
    // The player may have the scene drawn at a lower resolution; the interface keeps the window's.
    const Vector2 sceneSize = SceneTarget::SceneSize(screen, RenderSettings::sceneScale());
    const bool scaled = camera && sceneSize != screen && p.scene.Begin(sceneSize);
    if (!scaled) glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    FrameContext frame;
    frame.screen = scaled ? sceneSize : screen;
    LightFrame(frame);
    const bool skybox = camera && camera->clearFlags == CameraClearFlags::Skybox;
    // Where the scene's ground hides the low sky, the dome stops short of it (SkyPass), and a
    // crack between the ground's blocks shows the ground colour of the clear instead.
    const bool lowSkyCovered = skybox && SkyPass::LeavesOutLowSky(frame.sky);
    Color clear = frame.sky.horizon;
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor) clear = camera->backgroundColor;
    else if (lowSkyCovered) clear = frame.sky.ground;
    if (!picturesToWarm_.empty()) WarmDrawStates();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    // The sky's whole dome reaches every pixel the world leaves, so its frames skip filling the
    // colour buffer first (a software rasteriser writes every pixel of a clear).
    const bool skyEverywhere = skybox && !lowSkyCovered;
    glClear(skyEverywhere ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) DrawScene(*camera, frame, screen.x / std::max(screen.y, 1.0f));
    if (scaled) p.scene.End(screen);
    // The rasteriser threads start on the world while this thread lays out and sends the interface.
    glFlush();
    stats_.sceneMs = Lap(phase);
    if (Engine::Get().ActiveSceneName() != warmedScene_) WarmSceneTexts();
    if (!RenderSettings::fixedView()) p.ui.Draw(p.textures, p.fonts, p.atlas, screen);
    stats_.uiDrawCalls = p.ui.DrawCalls();
    stats_.uiMs = Lap(phase);
}

void Renderer::DrawScene(Camera& camera, FrameContext& frame, float aspect) {
    Passes& p = *passes_;
    const auto& fixedView = RenderSettings::fixedView();
    frame.SetCamera(fixedView ? FixedViewMatrix(*fixedView) : camera.ViewMatrix(), camera.ProjectionMatrix(aspect));
    WorldState();
    p.textures.BindSampler(true);
    p.meshes.Gather(frame, p.textures, RenderSettings::firstPersonLayer());
    const bool firstPerson = !fixedView && p.meshes.InstanceCount(MeshPass::List::FirstPersonOpaque) +
                                                   p.meshes.InstanceCount(MeshPass::List::FirstPersonTransparent) >
                                               0;
    FrameContext near = frame;
    if (firstPerson) near.SetCamera(frame.view, camera.ProjectionMatrix(aspect, kFirstPersonNearPlane));
    // The weapon in hand goes first: its depths lie in front of every depth of the world, so the
    // world's pixels behind it are turned away by the depth test before they are shaded.
    if (firstPerson) stats_.meshDrawCalls += DrawFirstPerson(p.meshes, MeshPass::List::FirstPersonOpaque, near);
    p.meshes.Draw(MeshPass::List::WorldOpaque, frame);
    stats_.meshDrawCalls += p.meshes.DrawCalls();
    if (camera.clearFlags == CameraClearFlags::Skybox) p.sky.Draw(frame);
    stats_.meshDrawCalls += DrawSeeThrough(p.meshes, MeshPass::List::WorldTransparent, frame);
    p.textures.BindSampler(false);
    p.sprites.Gather(frame, p.textures);
    p.sprites.Draw(frame);
    p.textures.BindSampler(true);
    stats_.spriteQuads = p.sprites.QuadCount();
    // What is see-through on the weapon blends over the world behind it, so it comes last.
    if (firstPerson) stats_.meshDrawCalls += DrawFirstPerson(p.meshes, MeshPass::List::FirstPersonTransparent, near);
    DepthRange(0.0f, 1.0f);
    GpuTextures::UnbindSampler();
    for (size_t l = 0; l < static_cast<size_t>(MeshPass::List::Count); ++l)
        stats_.meshes += p.meshes.InstanceCount(static_cast<MeshPass::List>(l));
}

void Renderer::ReadBack(int width, int height) {
    frame_.resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
    frameWidth_ = width;
    frameHeight_ = height;
}

const std::vector<std::uint8_t>& Renderer::LastFrame(int& width, int& height) const {
    width = frameWidth_;
    height = frameHeight_;
    return frame_;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Renderer* r = Engine::Get().FindSystem<Renderer>();
    const Window* w = Engine::Get().FindSystem<Window>();
    if (!r || !w || !w->IsOpen()) {
        log::Warning("Screenshot: nothing is drawn, so " + path + " is not written");
        return false;
    }
    r->pendingScreenshot_ = path;
    return true;
}

}  // namespace sf
