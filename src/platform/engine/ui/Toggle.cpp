/*
 * Keeps an on/off state that a group may overrule. Clicks and both setters go through Set, which
 * stores the value, consults an active group, then updates the graphic and fires the event. Load
 * only stores the state and the paths; Awake resolves the paths, and enabling or disabling joins
 * or leaves the group.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiPaths.h"

namespace sf {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    const bool before = isOn_;
    // Stored before the group is asked: the others are switched off through their own Set, and
    // stay off only because AnyTogglesOn already finds this one.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle of a group that must keep one on stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (graphic) graphic->SetEnabled(isOn_);
    // A click the group refuses runs true, false, true and ends equal to before, so listeners hear
    // nothing.
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        // Registration comes first because AnyTogglesOn counts only registered toggles; otherwise
        // the toggle being replaced could switch itself back on.
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.used = true;
    SetIsOn(!isOn_);
}

void Toggle::ResolveGroupPath() {
    if (groupPath_.empty() || group_) return;
    if (ToggleGroup* g = FindRelativeComponent<ToggleGroup>(*transform(), groupPath_)) group_ = g;
    else log::Warning("Toggle " + gameObject()->Name() + ": no toggle group at \"" + groupPath_ + "\"");
}

void Toggle::Awake() {
    Selectable::Awake();
    ResolveGroupPath();
    if (!graphic && !graphicPath_.empty()) graphic = FindRelativeComponent<Graphic>(*transform(), graphicPath_);
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Load(const Fields& f) {
    Selectable::Load(f);
    f.Get("isOn", isOn_);
    f.Get("group", groupPath_);
    f.Get("graphic", graphicPath_);
}

}  // namespace sf
