#pragma once
// An on/off switch, optionally one of a ToggleGroup. A click flips it (a group may forbid
// switching its last toggle off). `graphic` (the check mark) is enabled while on.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value, tells the group and calls onValueChanged when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ResolveGroupPath();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    std::string groupPath_;    // from templates: the group's object, by path from an ancestor
    std::string graphicPath_;  // from templates: the check mark, by path below the toggle
};

}  // namespace sf
