#pragma once
// Headless frames on the fixed 50 Hz step, each timed on the real clock: the runs' reports give
// the median and 99th percentile of the time one step took.
#include <vector>

#include <nlohmann/json.hpp>

namespace sfapp {

class MeasuredSteps {
public:
    static constexpr float kFixedStep = 0.02f;  // 50 Hz

    // One frame; false when the engine wants to quit.
    bool Step();
    long Count() const { return static_cast<long>(stepMs_.size()); }
    // {"median": ms, "p99": ms}
    nlohmann::json Summary() const;

private:
    std::vector<double> stepMs_;
};

}  // namespace sfapp
