#pragma once
// Easing curves: progress 0..1 in, shaped progress out. The "back" curves overshoot (below 0
// early, above 1 late) for a springy feel; the others stay within 0..1.
namespace sf::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    EaseInOutQuad = InOutQuad,  // the designers' name for the plain ease-in-out
    InBack,
    OutBack,
    InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace sf::tween
