/*
 * Owns the SDL window, its GL context and the SDL subsystems behind them, and spreads window
 * events over the engine. Open starts SDL, tries up to two kinds of context and then reads the
 * sizes; Close undoes all of it and also cleans up after an Open that failed halfway. Each frame
 * BeginFrame drains SDL's queue into HandleEvent, which offers an event to the translator first
 * and treats it as a window or application event only if that declines. Sizes flow from
 * RefreshSizes to both the translator and the interface.
 */
#include "platform/engine/window/Window.h"

#include "platform/engine/window/Gamepad.h"

#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiScreen.h"
#include "platform/engine/window/InputSystem.h"
#include "platform/engine/window/KeyNames.h"

namespace sf {
namespace {

// The version must be the first line of a shader, so this text goes before the shader's own. ES
// fragment shaders have no default float precision and would not compile without one.
constexpr const char* kGlesHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr const char* kCoreHeader = "#version 330 core\n";
// Set to "core" to skip the ES context (to check the desktop path).
constexpr const char* kContextKindVariable = "SF_GL_CONTEXT";

void SetContextAttributes(bool gles) {
    // Clears what an earlier attempt set, so a failed ES try leaves nothing behind for the desktop
    // one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// Without a display the video system falls back to drivers that draw into memory only: a window
// there is one nobody sees, and a player would wait on it forever. They serve only when asked
// for by name (SDL_VIDEODRIVER).
bool ShowsOnAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
    if (IsOpen()) return true;
    // Touches stay touches and the mouse stays the mouse: the input layer tells them apart.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise a fullscreen window could minimise itself on losing focus, which would send the
    // game to the background and stop its time.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        log::Error(std::string("Window: the video system did not start: ") + SDL_GetError());
        return false;
    }
    // Set before the checks below, since Close shuts SDL down only when this is true.
    sdlStarted_ = true;
    if (!ShowsOnAScreen()) {
        log::Error(std::string("Window: no display to show a window on (video driver ") + SDL_GetCurrentVideoDriver() +
                   ")");
        Close();
        return false;
    }
    const char* kind = std::getenv(kContextKindVariable);
    const bool tryGles = !(kind && std::strcmp(kind, "core") == 0);
    // ES is tried first unless the variable says "core"; the desktop context is tried when ES was
    // skipped or failed.
    if (!(tryGles && CreateWithContext(options, true)) && !CreateWithContext(options, false)) {
        log::Error(std::string("Window: no OpenGL ES 3.0 or OpenGL 3.3 context: ") + SDL_GetError());
        Close();
        return false;
    }
    fullscreen_ = options.fullscreen;
    // The swap interval belongs to the current context, so this has to follow its creation.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StartTextInput();
    // Gives the translator and the interface real sizes before the first event is handled.
    RefreshSizes();
    Engine::Get().GetSystem<InputSystem>();
    log::Info(std::string("Window: opened with an ") + (gles_ ? "OpenGL ES" : "OpenGL core") + " context");
    return true;
}

bool Window::CreateWithContext(const WindowOptions& options, bool gles) {
    // SDL reads these attributes when it creates the window, so they come first, and each kind of
    // context needs a new window.
    SetContextAttributes(gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) {
        gles_ = gles;
        return true;
    }
    // Logged before the window is destroyed, while SDL_GetError still tells of the failed call.
    log::Warning(std::string("Window: ") + (gles ? "OpenGL ES 3.0" : "OpenGL 3.3") + " context failed: " + SDL_GetError());
    if (window_) SDL_DestroyWindow(window_);
    // IsOpen looks at this pointer alone, so a failed attempt must leave it null.
    window_ = nullptr;
    return false;
}

// Goes from the inside out: the context before its window, and the gamepad before the subsystem it
// depends on. SDL counts subsystem starts, so sdlStarted_ makes sure a second Close does not give
// up a start it never made.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) Gamepad::Close();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    sdlStarted_ = false;
}

const char* Window::ShaderHeader() const { return gles_ ? kGlesHeader : kCoreHeader; }

void Window::BeginFrame() {
    if (!IsOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Window::HandleEvent(const SDL_Event& e) {
    if (auto input = translator_.Translate(e)) {
        // F11 switches fullscreen and is still queued as an ordinary key. Holding it switches
        // once, because the translator drops repeats.
        if (input->kind == InputSystem::Event::Kind::Key && input->down && input->text == keys::kF11)
            SetFullscreen(!fullscreen_);
        Engine::Get().GetSystem<InputSystem>().Queue(std::move(*input));
        return;
    }
    switch (e.type) {
        case SDL_QUIT: Engine::Get().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_APP_WILLENTERBACKGROUND: EnterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: LeaveBackground(); break;
        case SDL_APP_TERMINATING:
            // Called directly and not through EnterBackground, which would return early if the
            // game were already in the background. It comes before Quit because the system may end
            // the process soon after this event.
            if (onBackground) onBackground();
            Engine::Get().Quit();
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Get().SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Get().SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: EnterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A window also reports being shown when it first opens; LeaveBackground then returns at
        // once.
        case SDL_WINDOWEVENT_SHOWN: LeaveBackground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // One resize can raise both events; reading the sizes twice does no harm.
        case SDL_WINDOWEVENT_RESIZED: RefreshSizes(); break;
        default: break;
    }
}

void Window::EnterBackground() {
    // Minimising and the app event can both report the same change. A second pass would save the
    // time scale of 0, and the game would stay frozen after its return.
    if (background_) return;
    background_ = true;
    savedTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0.0f);
    // Sent after the time scale is 0, so scripts hear of the pause with time already stopped;
    // LeaveBackground likewise restores the scale before it tells them.
    Engine::Get().SendApplicationPause(true);
    if (onBackground) onBackground();
}

void Window::LeaveBackground() {
    if (!background_) return;
    background_ = false;
    Time::SetTimeScale(savedTimeScale_);
    Engine::Get().SendApplicationPause(false);
}

void Window::SetFullscreen(bool fullscreen) {
    if (!IsOpen() || fullscreen == fullscreen_) return;
    // Flag 0 means an ordinary window. fullscreen_ changes only after success, so it keeps
    // matching the window when the switch fails.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    RefreshSizes();
}

void Window::RefreshSizes() {
    if (!IsOpen()) return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    drawable_ = {static_cast<float>(pw), static_cast<float>(ph)};
    translator_.SetSizes({static_cast<float>(w), static_cast<float>(h)}, drawable_);
    // The interface gets pixels, the same units as the translator's positions, so a pointer lands
    // on what is drawn beneath it.
    UiScreen::SetSize(drawable_.x, drawable_.y);
}

void Window::SwapBuffers() {
    if (IsOpen()) SDL_GL_SwapWindow(window_);
}

}  // namespace sf
