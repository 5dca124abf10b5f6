#pragma once
#include <vector>

namespace sfapp {

// The value below which `fraction` of the values lie (nearest rank); 0 for none.
double Percentile(std::vector<double> values, double fraction);

}  // namespace sfapp
