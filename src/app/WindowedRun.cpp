#include "app/WindowedRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/BotSeam.h"
#include "app/FlowTimings.h"
#include "app/GameScenes.h"
#include "app/LevelFigures.h"
#include "app/ScriptSession.h"
#include "game/foundation/Events.h"
#include "game/hud/SimpleHUD.h"
#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lap.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/engine/window/Window.h"
#include "platform/fps/GlobalPause.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/tween/NumberedEvents.h"

namespace sfapp {
namespace {
constexpr float kFixedStep = 0.02f;   // screenshots run on game time, whatever the drawing speed
constexpr float kMaxStep = 0.1f;      // a long stall is not replayed as one big step
constexpr float kMinStep = 0.001f;
constexpr long kDefaultShotFrame = 300;
// The bot's run ends this long after the level's outcome (its finish routine has run).
constexpr double kFinishSeconds = GameController::kFinishDelay + 0.1;

// A level that is being played: running, not paused, no panel over it.
bool Playing() {
    GameController* controller = GameController::instance.Get();
    if (!controller || controller->curStatu != GameController::GameStatu::INGAME) return false;
    if (sf::fps::GlobalPause::IsPaused() || sf::Time::timeScale() <= 0.0f) return false;
    SimpleHUD* hud = SimpleHUD::Instance.Get();
    return !hud || !hud->SettingsShown();
}

}  // namespace

bool WindowedRun::OpenWindow() {
    sf::WindowOptions options;
    options.fullscreen = cl_.fullscreen;
    if (cl_.width) options.width = *cl_.width;
    if (cl_.height) options.height = *cl_.height;
    // Frame rates are measured uncapped.
    options.vsync = !cl_.report && cl_.screenshot.empty();
    sf::Window& window = sf::Engine::Get().GetSystem<sf::Window>();
    if (!window.Open(options)) return false;
    sf::Engine::Get().GetSystem<sf::Renderer>();
    return true;
}

// What the level panel does when a level is chosen, then the map's scene.
void WindowedRun::StartLevel(int map, int level) {
    EnterLevel(map, level);
    levelOverAt_ = -1;
}

int WindowedRun::Run() {
    if (cl_.bot && !attachBot) {
        std::fprintf(stderr, "sevenfront: --bot: the autoplay bot is not part of this build\n");
        return 2;
    }
    if (!OpenWindow()) {
        std::fprintf(stderr, "sevenfront: no window could be opened (try --headless)\n");
        return 1;
    }
    if (cl_.map && cl_.level) {
        StartLevel(*cl_.map, *cl_.level);
        botAttached_ = !cl_.bot;
        if (cl_.benchSoldiers) bench_.emplace(*cl_.benchSoldiers);
    } else {
        sf::SceneManager::LoadScene(kSplashScene);
    }
    if (cl_.camera) {
        const auto& c = *cl_.camera;
        sf::RenderSettings::SetFixedView(sf::RenderSettings::FixedView{{c[0], c[1], c[2]}, c[3], c[4]});
    }
    if (!cl_.frameLog.empty() && !frameLog_.Open(cl_.frameLog))
        std::fprintf(stderr, "sevenfront: --frame-log: cannot write %s\n", cl_.frameLog.c_str());
    const bool fixed = !cl_.screenshot.empty();
    const long lastFrame = cl_.frames ? *cl_.frames : (cl_.screenshot.empty() ? -1 : kDefaultShotFrame);
    sf::SteadyTime last = sf::SteadyNow();
    double lastCpuMs = ProcessCpuMs();
    float dt = kFixedStep;
    while (!quit_) {
        // The renderer writes the next frame it draws: this one.
        const bool shot = !cl_.screenshot.empty() && frames_ + 1 == lastFrame;
        if (shot) sf::Renderer::SaveScreenshot(cl_.screenshot);
        Frame(fixed ? kFixedStep : dt);
        FlowTimings::Get().AfterFrame();
        if (!script::AfterFrame()) quit_ = true;
        const double ms = sf::Lap(last);
        const double cpuMs = ProcessCpuMs();
        const FrameCause seen = causes_.AfterFrame();
        const FrameCause cause = shot && seen == FrameCause::None ? FrameCause::Screenshot : seen;
        report_.Add(ms, cause, cpuMs - lastCpuMs);
        frameLog_.AfterFrame(frames_, ms, cause, cpuMs - lastCpuMs);
        lastCpuMs = cpuMs;
        if (bench_) bench_->AfterFrame();
        dt = std::clamp(static_cast<float>(ms / 1000.0), kMinStep, kMaxStep);
        if (lastFrame >= 0 && frames_ >= lastFrame) quit_ = true;
    }
    if (cl_.report) std::printf("%s\n", ReportLine().c_str());
    std::fflush(stdout);
    SDL_SetRelativeMouseMode(SDL_FALSE);
    return script::Exit(0, "the run ended before the step finished");
}

void WindowedRun::Frame(float dt) {
    sf::Engine& engine = sf::Engine::Get();
    engine.Step(dt);
    ++frames_;
    if (engine.QuitRequested()) quit_ = true;
    AfterFrame();
}

void WindowedRun::AfterFrame() {
    if (!botAttached_ && GameController::instance)
        if (sf::GameObject* player = sf::Engine::Get().FindWithTag(GameController::kPlayerTag)) {
            attachBot(player);
            botAttached_ = true;
        }
    if (GameController::instance) figures_ = LevelFigures::Read();
    // The level's own pause and results panels show themselves; after the outcome and its
    // finish routine the bot's run ends.
    if (levelOverAt_ < 0 && LevelOver()) levelOverAt_ = sf::Time::time();
    const double over = levelOverAt_ >= 0 ? sf::Time::time() - levelOverAt_ : -1;
    if (cl_.bot && over >= kFinishSeconds) {
        levelOverAt_ = -1;
        if (cl_.screenshot.empty()) quit_ = true;
    }
    UpdateMouseCapture();
}

bool WindowedRun::Paused() const {
    GameController* controller = GameController::instance.Get();
    return controller && controller->curStatu == GameController::GameStatu::PAUSED;
}

void WindowedRun::TogglePause() {
    if (GameController::instance)
        sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    else
        sf::fps::GlobalPause::Set(!sf::fps::GlobalPause::IsPaused());
}

// Mouse-look needs the pointer captured; menus and pauses need it back.
// Holding Alt frees the pointer in play, so the heads-up display's own buttons (the shop, the
// settings) can be clicked as a finger would tap them; the mouse neither aims nor fires meanwhile.
void WindowedRun::UpdateMouseCapture() {
    const bool pointerWanted = sf::Input::GetKey(sf::keys::kLeftAlt) || sf::Input::GetKey(sf::keys::kRightAlt);
    const bool want = Playing() && !cl_.bot && !pointerWanted;
    if (want == mouseCaptured_) return;
    mouseCaptured_ = want;
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    sf::fps::MobileInput::SetMouseDrivesGame(want || cl_.bot);
}

std::string WindowedRun::ReportLine() const {
    const auto* window = sf::Engine::Get().FindSystem<sf::Window>();
    const sf::Vector2 size = window ? window->DrawableSize() : sf::Vector2(0, 0);
    nlohmann::json line = {{"map", cl_.map ? *cl_.map : 0}, {"level", cl_.level ? *cl_.level : 0}};
    figures_.AddTo(line);
    line["frames"] = frames_;
    line["width"] = static_cast<int>(size.x);
    line["height"] = static_cast<int>(size.y);
    report_.AddTo(line);
    if (bench_) bench_->AddTo(line);
    return line.dump();
}

}  // namespace sfapp
