/*
 * Writes one JSON object per frame. The thread's processor time and the renderer's counts are
 * running totals, so AfterFrame keeps the last ones and writes the difference: 115 glyphs before
 * and 120 now gives 5. It does nothing until Open has succeeded.
 */
#include "app/FrameLog.h"

#include <time.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sfapp {

bool FrameLog::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    // Made only once the file is open, so lines_ is set whenever file_ is; AfterFrame relies on
    // that.
    if (file_) lines_ = std::make_unique<sf::log::Capture>();
    return file_ != nullptr;
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::AfterFrame(long frame, double ms, FrameCause cause, double cpuMs) {
    if (!file_) return;
    timespec t{};
    // This clock counts the calling thread alone, so each call has to come from the same thread.
    // The first difference is taken from zero and holds all the thread has used so far.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    const double threadCpuMs = static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    sf::Engine& engine = sf::Engine::Get();
    const sf::Engine::StepPhases& p = engine.LastStepPhases();
    nlohmann::json line = {{"frame", frame}, {"ms", ms}, {"cause", FrameCauseName(cause)},
                           {"cpu", cpuMs}, {"mainCpu", threadCpuMs - threadCpuMs_}, {"time", sf::Time::time()},
                           // the monotonic clock at the frame's end, to line the frame up with a profiler's samples
                           {"at", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count()},
                           {"phases", {{"start", p.start}, {"fixed", p.fixed}, {"update", p.update},
                                       {"late", p.late}, {"render", p.render}, {"end", p.end}}}};
    // Without a renderer the line simply lacks "render" and "new".
    if (const sf::Renderer* renderer = engine.FindSystem<sf::Renderer>()) {
        const sf::Renderer::FrameStats& s = renderer->Stats();
        line["render"] = {{"swap", s.swapMs}, {"upload", s.uploadMs}, {"scene", s.sceneMs}, {"ui", s.uiMs},
                          {"meshes", s.meshes}, {"quads", s.spriteQuads}};
        const sf::Renderer::Totals t = renderer->Counted();
        line["new"] = {{"sizes", t.fontSizes - last_.fontSizes}, {"advances", t.advances - last_.advances},
                       {"glyphs", t.glyphs - last_.glyphs}, {"textures", t.textures - last_.textures},
                       {"meshes", t.meshes - last_.meshes}, {"mipmaps", t.mipmaps - last_.mipmaps}};
        last_ = t;
    }
    if (!lines_->Lines().empty()) line["log"] = lines_->Lines();
    lines_->Clear();
    threadCpuMs_ = threadCpuMs;
    // dump() without an indent escapes line breaks inside strings, so a frame stays on one line.
    std::fprintf(file_, "%s\n", line.dump().c_str());
}

}  // namespace sfapp
