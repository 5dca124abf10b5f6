/*
 * Pauses by saving the time scale and setting it to 0.
 */
#include "platform/fps/GlobalPause.h"

#include "platform/engine/Time.h"

namespace sf::fps {
namespace {
bool gPaused = false;
float gScaleBeforePause = 1.0f;
}  // namespace

void GlobalPause::Set(bool paused) {
    // A second pause would save 0 as the scale to return to, and time would stay stopped after
    // unpausing.
    if (paused == gPaused) return;
    if (paused) {
        gScaleBeforePause = Time::timeScale();
        Time::SetTimeScale(0.0f);
    } else {
        Time::SetTimeScale(gScaleBeforePause);
    }
    gPaused = paused;
}

bool GlobalPause::IsPaused() { return gPaused; }

void GlobalPause::Reset() {
    gPaused = false;
    gScaleBeforePause = 1.0f;
}

}  // namespace sf::fps
