#pragma once
// Puts the level's on-screen controls where the player arranged them (on "Controllers"). At
// start it notes where the level places each listed control, applies this device's stored
// layout (moved, sized, faded) and fits the controls to the screen; whenever the screen changes
// shape (a rotation, a window resize) it fits them again from the player's layout, so no
// control leaves the screen or lands on another. The layout mode edits through it.
#include <string>
#include <vector>

#include "game/combat/TouchLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace sf {
class RectTransform;
}

class TouchLayoutApplier : public sf::Component {
public:
    // The controls that may be arranged, by object name below this object.
    std::vector<std::string> controls;
    // Of those, the areas other controls may lie on (the look pad under the buttons).
    std::vector<std::string> backdrops;

    // The applier of the running level, or null.
    static TouchLayoutApplier* Current();

    const TouchLayout& Layout() const { return layout_; }
    // The arrangeable control at a canvas point (buttons before the areas under them), or empty.
    std::string ControlAt(sf::Vector2 canvasPoint) const;
    sf::UiRect RectOf(const std::string& control) const;

    // Edits of the layout mode; each shows at once, fits the others around the edited control
    // and stores the layout (a move or a size with store false only shows: a drag or a pinch
    // under way).
    void Move(const std::string& control, sf::Vector2 by, bool store);
    void SetScale(const std::string& control, float scale, bool store = true);
    void SetOpacity(const std::string& control, float opacity);
    // Every control back to the level's own place, size and opacity; the stored layout forgotten.
    void ResetLayout();
    // Fits the controls to the screen now, the named one first.
    void Fit(const std::string& first = {});

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Control {
        std::string name;
        sf::RectTransform* rect = nullptr;
        sf::Vector2 home{0, 0};  // the level's own anchored position
        bool backdrop = false;
    };
    Control* Find(const std::string& name);
    const Control* Find(const std::string& name) const;
    void Show(const Control& c);
    void Store();

    std::vector<Control> controls_;
    TouchLayout layout_;
    sf::Vector2 fittedCanvas_{0, 0};
};
