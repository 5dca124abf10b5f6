/*
 * Picks a percentile from a sorted copy.
 */
#include "app/Percentile.h"

#include <algorithm>

namespace sfapp {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 rounds: four values at 0.5 give index 2.
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

}  // namespace sfapp
