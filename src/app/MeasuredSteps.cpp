#include "app/MeasuredSteps.h"

#include <chrono>

#include "app/FrameDigest.h"
#include "app/LevelFigures.h"
#include "platform/engine/Engine.h"

namespace sfapp {

bool MeasuredSteps::Step() {
    sf::Engine& engine = sf::Engine::Get();
    const auto begin = std::chrono::steady_clock::now();
    engine.Step(kFixedStep);
    const auto end = std::chrono::steady_clock::now();
    stepMs_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    FrameDigest::Get().AfterFrame();
    return !engine.QuitRequested();
}

nlohmann::json MeasuredSteps::Summary() const {
    return {{"median", Percentile(stepMs_, 0.5)}, {"p99", Percentile(stepMs_, 0.99)}};
}

}  // namespace sfapp
