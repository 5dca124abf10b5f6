#pragma once
// The windowed run's frame figures for --report: frames shown per second (frames over the
// elapsed steady time, the rate a player sees), the frame-time percentiles of the level's frames
// after its first, the worst of them and what happened in it, the processor time those frames
// took (every thread of the process, the software rasteriser's too: a figure that a busy machine
// moves less than the frame times), and the level's first frame (its load) on its own.
//
// A frame is marked with what it did that may cost: enemies spawned, a scene loaded, or the
// screenshot a fixed-step run ends with (read back and written as a picture: the benches' last
// frame, not the game's). A cost can land in the frame after (new objects start and are first
// drawn there), so the mark carries over one frame.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sfapp {

enum class FrameCause { None, Spawn, Load, Screenshot };

const char* FrameCauseName(FrameCause cause);

// The process's peak resident memory so far, in megabytes.
double PeakResidentMb();

// The processor time of the whole process so far (all its threads), in milliseconds.
double ProcessCpuMs();

class FrameReport {
public:
    // One frame: how long it took, the processor time the process spent on it, and what
    // happened in it. A load starts the level's frames anew.
    void Add(double ms, FrameCause cause, double cpuMs = 0);

    long Frames() const { return static_cast<long>(ms_.size()); }
    // Frames over the elapsed time of all frames added.
    double ShownPerSecond() const;
    // Adds "fps": {"shown"}, "frameMs": {"p50", "p99", "worst", "worstCause", "levelFirst"}
    // (milliseconds; the cause is "spawn", "load", "screenshot" or "none"), "cpuMsPerFrame" (the
    // mean over the level's frames after its first) and "peakRssMb" to the run's JSON line.
    void AddTo(nlohmann::json& line) const;

private:
    struct Level {
        double firstMs = 0;          // the level's first frame (it loads the level)
        std::vector<double> ms;      // the frames after it
        std::vector<FrameCause> causes;
        double cpuMs = 0;            // summed over the frames after the first
    };
    std::vector<double> ms_;  // every frame of the run
    Level level_;
    FrameCause carried_ = FrameCause::None;
    bool levelStarted_ = false;
};

}  // namespace sfapp
