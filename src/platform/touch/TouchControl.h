#pragma once
// The base of the package's on-screen controls. A control is live while it is enabled on an
// active object; live controls are listed in one registry, and their axes are read by name
// through TouchAxes.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace sf::touch {

class TouchControl : public Component {
public:
    // Whether this control feeds the axis of that name, and its value now.
    virtual bool HasAxis(const std::string& axisName) const = 0;
    virtual float AxisValue(const std::string& axisName) const = 0;

    // The live controls, in the order they came alive.
    static const std::vector<TouchControl*>& Live();
    // The live control on the object of that name, or null.
    static TouchControl* FindLive(const std::string& objectName);

protected:
    void OnEnable() override;
    void OnDisable() override;
    ~TouchControl() override;
};

}  // namespace sf::touch
