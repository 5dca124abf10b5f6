/*
 * Tracks member toggles by reference and settles which one is on. Toggles register themselves
 * while active, and Toggle::Set calls NotifyToggleOn, which calls Set(false) on the others; those
 * calls come back here through AnyTogglesOn. The code iterates over the copy from ActiveToggles,
 * so a callback that registers or unregisters a toggle does not disturb the loop.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/Toggle.h"

namespace sf {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // With the flag left false, the last toggle's Set(false) would find none on and turn itself on
    // again.
    allowSwitchOff = true;  // switching off is what was asked for
    for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty() && !allowSwitchOff && !toggles_.empty() && toggles_.front()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // With several on, the one registered first wins.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return !t; }),
                   toggles_.end());
    // SetGroup and OnEnable can both register the same toggle, so a duplicate is ignored.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : ActiveToggles())
        if (t != toggle) t->Set(false, sendCallback);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::Load(const Fields& f) { f.Get("allowSwitchOff", allowSwitchOff); }

}  // namespace sf
