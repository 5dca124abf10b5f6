/*
 * Advances the engine one fixed step at a time and keeps what each cost in real milliseconds.
 */
#include "app/MeasuredSteps.h"

#include "app/FrameDigest.h"
#include "app/LevelFigures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Lap.h"

namespace sfapp {

bool MeasuredSteps::Step() {
    sf::Engine& engine = sf::Engine::Get();
    const sf::SteadyTime begin = sf::SteadyNow();
    engine.Step(kFixedStep);
    stepMs_.push_back(sf::MsSince(begin));
    // Comes after the time is taken, so the digest's work is not counted.
    FrameDigest::Get().AfterFrame();
    return !engine.QuitRequested();
}

nlohmann::json MeasuredSteps::Summary() const {
    return {{"median", Percentile(stepMs_, 0.5)}, {"p99", Percentile(stepMs_, 0.99)}};
}

}  // namespace sfapp
