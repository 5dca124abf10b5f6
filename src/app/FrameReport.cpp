/*
 * Gathers frame times and boils them down for the run's JSON line. Each frame's time joins a list
 * for the whole run, which gives the shown rate. A second record restarts at each load and gives
 * the percentiles, the worst frame and the processor mean.
 */
#include "app/FrameReport.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <numeric>

#include "app/Percentile.h"

namespace sfapp {

const char* FrameCauseName(FrameCause cause) {
    switch (cause) {
        case FrameCause::Spawn: return "spawn";
        case FrameCause::Load: return "load";
        case FrameCause::Screenshot: return "screenshot";
        case FrameCause::None: break;
    }
    return "none";
}

void FrameReport::Add(double ms, FrameCause cause, double cpuMs) {
    ms_.push_back(ms);
    // What the previous frame did is the cause here too unless this frame did something itself.
    const FrameCause effective = cause != FrameCause::None ? cause : carried_;
    // Read before carried_ is overwritten. carried_ takes this frame's own cause, not the
    // effective one, so a mark reaches one frame further and stops: Spawn, None, None counts as
    // spawn, spawn, none.
    const bool firstAfterLoad = carried_ == FrameCause::Load;
    carried_ = cause;
    if (cause == FrameCause::Load) {
        level_ = {};
        levelStarted_ = false;
        return;
    }
    // Also true for the first frame of a run that has seen no load yet.
    if (firstAfterLoad || !levelStarted_) {
        level_.firstMs = ms;
        levelStarted_ = true;
        return;
    }
    // Grows in step with causes, because AddTo looks up the worst frame's cause by its index in
    // ms.
    level_.ms.push_back(ms);
    level_.causes.push_back(effective);
    level_.cpuMs += cpuMs;
}

double FrameReport::ShownPerSecond() const {
    const double totalMs = std::accumulate(ms_.begin(), ms_.end(), 0.0);
    // Frames of 10, 10 and 20 ms give 3 * 1000 / 40 = 75.
    return totalMs > 0 ? static_cast<double>(ms_.size()) * 1000.0 / totalMs : 0.0;
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts kilobytes
}

void FrameReport::AddTo(nlohmann::json& line) const {
    // With an empty list this is end(), and any keeps it from being read.
    const auto worst = std::max_element(level_.ms.begin(), level_.ms.end());
    const bool any = worst != level_.ms.end();
    line["fps"] = {{"shown", ShownPerSecond()}};
    line["frameMs"] = {{"p50", Percentile(level_.ms, 0.5)},
                       {"p99", Percentile(level_.ms, 0.99)},
                       {"worst", any ? *worst : 0.0},
                       {"worstCause", FrameCauseName(any ? level_.causes[worst - level_.ms.begin()] : FrameCause::None)},
                       {"levelFirst", level_.firstMs}};
    line["cpuMsPerFrame"] = any ? level_.cpuMs / static_cast<double>(level_.ms.size()) : 0.0;
    line["peakRssMb"] = PeakResidentMb();
}

}  // namespace sfapp
