/*
 * Answers time queries straight from the engine's clock and frame counter, keeping no state of its
 * own.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace sf {

float Time::deltaTime() { return Engine::Get().GetClock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Get().GetClock().unscaledDeltaTime; }
// Narrowing to float coarsens long totals: from 131072 s on, neighbouring values are 1/64 s apart.
float Time::time() { return static_cast<float>(Engine::Get().GetClock().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Get().GetClock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Get().GetClock().unscaledTime); }
float Time::fixedDeltaTime() { return Engine::Get().GetClock().fixedDeltaTime; }
float Time::timeScale() { return Engine::Get().GetClock().timeScale; }
// A negative scale is stored as 0, so -0.5 pauses.
void Time::SetTimeScale(float scale) { Engine::Get().GetClock().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return Engine::Get().FrameCount(); }

}  // namespace sf
