#pragma once
// Frame time as the scripts read it. Scaled time stops when the time scale is 0 (pause);
// unscaled and real time keep running. Headless runs advance real time by the fixed step,
// never by the wall clock, so a seed reproduces a run.
#include <cstdint>

namespace sf {

class Time {
public:
    static float deltaTime();          // scaled duration of this frame
    static float unscaledDeltaTime();
    static float time();               // scaled time since start
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();     // the physics step (0.02 s, 50 Hz)
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace sf
