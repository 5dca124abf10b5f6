#pragma once
// The game in a window: opens the window and the renderer, then runs frames on real time until
// the window closes. With a map and level it goes straight into that level (the bot playing it
// with --bot); without, it opens the splash and the menu. The level's own panels show the pause and
// the outcome. The mouse is captured
// for mouse-look while a level is being played and released whenever a panel, the pause or a
// menu is up (Escape, the phone's back key, pauses a level). --screenshot writes a PNG of frame --frames (or the last frame) and exits;
// --report prints one JSON line at exit with the frame figures (FrameReport.h) and the level's.
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameCauseWatch.h"
#include "app/FrameLog.h"
#include "app/FrameReport.h"
#include "app/LevelFigures.h"
#include "app/SoldierBench.h"

namespace sfapp {

class WindowedRun {
public:
    explicit WindowedRun(const CommandLine& commandLine) : cl_(commandLine) {}
    // Answers the process exit code.
    int Run();

private:
    bool OpenWindow();
    void StartLevel(int map, int level);
    void Frame(float dt);
    void AfterFrame();
    bool Paused() const;
    void TogglePause();
    void UpdateMouseCapture();
    std::string ReportLine() const;

    const CommandLine& cl_;
    FrameReport report_;
    FrameCauseWatch causes_;
    FrameLog frameLog_;
    std::optional<SoldierBench> bench_;
    LevelFigures figures_;
    long frames_ = 0;
    bool botAttached_ = true;
    double levelOverAt_ = -1;  // game time of the level's outcome
    bool mouseCaptured_ = false;
    bool quit_ = false;
};

}  // namespace sfapp
