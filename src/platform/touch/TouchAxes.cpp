/*
 * Answers axis reads by walking the live controls on every call; nothing is cached, so enabling or
 * disabling a control shows in the next read.
 */
#include "platform/touch/TouchAxes.h"

#include <algorithm>

#include "platform/touch/TouchControl.h"

namespace sf::touch {

// The sum is not clamped: controls giving 1 and 0.5 read as 1.5.
float TouchAxes::Get(const std::string& axisName) {
    float sum = 0.0f;
    for (const TouchControl* c : TouchControl::Live())
        if (c->HasAxis(axisName)) sum += c->AxisValue(axisName);
    return sum;
}

bool TouchAxes::Exists(const std::string& axisName) {
    const auto& live = TouchControl::Live();
    return std::any_of(live.begin(), live.end(), [&](const TouchControl* c) { return c->HasAxis(axisName); });
}

}  // namespace sf::touch
