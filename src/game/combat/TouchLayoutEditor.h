#pragma once
// The layout mode (on "TouchLayoutMode", a screen-wide layer over the level's controls). A
// finger on a control selects it and drags it; a second finger pinches it larger or smaller;
// the size and opacity sliders change the selected control; "Reset" puts every control back; "Done" leaves for the settings panel.
// The controls themselves never see these touches, so arranging fires nothing. Every change is
// stored as it is made.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace sf {
class RectTransform;
class Slider;
}  // namespace sf

class TouchLayoutEditor : public sf::Component,
                          public sf::IPointerDownHandler,
                          public sf::IPointerUpHandler,
                          public sf::IDragHandler {
public:
    static constexpr const char* kSizeSliderName = "Slider_LayoutSize";
    static constexpr const char* kOpacitySliderName = "Slider_LayoutOpacity";
    static constexpr const char* kResetName = "Button_LayoutReset";
    static constexpr const char* kDoneName = "Button_LayoutDone";
    static constexpr const char* kFrameName = "Frame_Selected";
    static constexpr const char* kBarName = "Bar";
    // The panel "Done" goes back to, found by name from the heads-up display's root.
    std::string returnTo = "Setting";

    const std::string& Selected() const { return selected_; }
    void Select(const std::string& control);

    void OnPointerDown(sf::PointerEventData& data) override;
    void OnDrag(sf::PointerEventData& data) override;
    void OnPointerUp(sf::PointerEventData& data) override;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnSize(float value);
    void OnOpacity(float value);
    void OnReset();
    void OnDone();
    void SyncSliders();

    sf::Slider* size_ = nullptr;
    sf::Slider* opacity_ = nullptr;
    sf::RectTransform* frame_ = nullptr;
    sf::RectTransform* bar_ = nullptr;  // the sliders and buttons: touches there are theirs
    std::string selected_;
    static constexpr int kNoFinger = -1000;
    bool dragging_ = false;
    int pointerId_ = kNoFinger;
    bool pinching_ = false;
    int pinchId_ = kNoFinger;
    sf::Vector2 pinchAt_{0, 0};  // the second finger
    float pinchDistance_ = 1.0f;  // between the fingers when the pinch began
    float pinchScale_ = 1.0f;     // the control's size then
    sf::Vector2 last_{0, 0};
    bool syncing_ = false;
};
