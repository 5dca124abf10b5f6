#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff one is always on: the first one
// is switched on at start when none is, and clicking the toggle that is on leaves it on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // A member was switched on: every other member goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

protected:
    void Load(const Fields& f) override;
    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace sf
