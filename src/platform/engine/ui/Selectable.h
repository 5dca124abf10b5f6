#pragma once
// Base of the controls a finger operates (buttons, toggles, sliders, input fields): the
// interactable switch, pressed and highlighted state, and the tint the renderer applies to the
// target graphic in each state.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace sf {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // The graphic tinted by state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, active and enabled, and not switched off by an enclosing canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && IsInteractable(); }
    bool IsHighlighted() const { return hovered_ && IsInteractable(); }
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Load(const Fields& f) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace sf
