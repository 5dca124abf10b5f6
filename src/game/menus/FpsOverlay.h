#pragma once
// The frame-rate overlay of a debugging build: frames over the last measuring interval,
// written in orange at the top left, over everything. It lives on the run-wide object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Text;
}

class FpsOverlay : public sf::Component {
public:
    static constexpr const char* kLabelName = "Text_Fps";
    static constexpr int kSortingOrder = 32000;

    float measuringDelta = 0.5f;

    // "FPS: " and frames per second to two decimals.
    static std::string Label(float fps);
    const sf::Text* Shown() const { return text_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    sf::Ref<sf::Text> text_;
    int frames_ = 0;
    float elapsed_ = 0;
};
