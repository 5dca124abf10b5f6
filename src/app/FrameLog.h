#pragma once
// --frame-log FILE: one JSON line per frame of a windowed run, to tell what a long frame was.
// Each line holds the frame's time and what the report calls its cause, the game time, the
// engine's phases and the renderer's share of them, the processor time of the process and of
// the game's own thread (milliseconds: a frame long on the clock but short on the processor
// waited, for the rasteriser or for a busy machine), the graphics work done for
// the first time in it (font sizes, glyph advances, glyphs drawn, pictures and meshes uploaded, mipmaps made),
// and the log lines written during it (spawns, shots, deaths, the outcome), and the monotonic
// clock at its end (seconds, as `perf record -k CLOCK_MONOTONIC` stamps its samples).
#include <cstdio>
#include <memory>
#include <string>

#include "app/FrameReport.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Renderer.h"

namespace sfapp {

class FrameLog {
public:
    // Opens the file (false, and no log, when it cannot be written).
    bool Open(const std::string& path);
    // Called once after each frame.
    // cpuMs: the whole process's processor time in the frame (its rasteriser threads too).
    void AfterFrame(long frame, double ms, FrameCause cause, double cpuMs);
    ~FrameLog();

private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<sf::log::Capture> lines_;
    sf::Renderer::Totals last_;
    double threadCpuMs_ = 0;
};

}  // namespace sfapp
