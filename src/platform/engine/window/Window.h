#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context (desktop OpenGL 3.3 core when
// ES is not available), and the pump that turns the window layer's events into the frame's input
// (InputSystem), focus and background notifications, resizes and quit requests.
//
// While the game is in the background (window minimised, app sent to the background) its time
// stands still: the time scale is set to 0 and restored on return, scripts get
// OnApplicationPause(true/false), and onBackground runs so the game can make its data durable.
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/window/SdlInputTranslator.h"

namespace sf {

struct WindowOptions {
    std::string title = "Sevenfront";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window : public EngineSystem {
public:
    static constexpr int kOrder = -100;  // before the input frame and the interface

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    // Opens the window and its GL context; false (logged) when neither kind of context works.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    int Order() const override { return kOrder; }
    // Polls every pending window event.
    void BeginFrame() override;
    // One window event: input goes to the input frame, the rest is handled here.
    void HandleEvent(const SDL_Event& e);

    void SwapBuffers();
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return fullscreen_; }
    bool InBackground() const { return background_; }

    // The drawable size in pixels (the screen the game draws on).
    Vector2 DrawableSize() const { return drawable_; }
    // Whether the context is OpenGL ES (else desktop core profile), and the line shaders start with.
    bool IsGles() const { return gles_; }
    const char* ShaderHeader() const;

    // Called when the game goes to the background or is about to be ended by the system.
    std::function<void()> onBackground;

private:
    bool CreateWithContext(const WindowOptions& options, bool gles);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void EnterBackground();
    void LeaveBackground();
    void RefreshSizes();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdlStarted_ = false;
    bool gles_ = false;
    bool fullscreen_ = false;
    bool background_ = false;
    float savedTimeScale_ = 1.0f;
    Vector2 drawable_{0, 0};
    SdlInputTranslator translator_;
};

}  // namespace sf
