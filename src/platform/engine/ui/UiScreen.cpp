/*
 * Stores the screen size in one engine system and derives the scale and all conversions from it on
 * demand.
 */
#include "platform/engine/ui/UiScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sf {

UiScreen& UiScreen::Current() { return Engine::Get().GetSystem<UiScreen>(); }

void UiScreen::SetSize(float width, float height) {
    // Kept at 1 or more so the scale factor never becomes zero, as ScreenToCanvas divides by it.
    Current().size_ = {std::max(width, 1.0f), std::max(height, 1.0f)};
}

Vector2 UiScreen::Size() { return Current().size_; }

float UiScreen::ScaleFactor() {
    Vector2 s = Size();
    // A 2668 x 750 screen gives min(2, 1) = 1, hence a 2668 x 750 canvas.
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

Vector2 UiScreen::CanvasSize() { return Size() / ScaleFactor(); }

Vector2 UiScreen::ScreenToCanvas(Vector2 screenPoint) { return screenPoint / ScaleFactor(); }

Vector2 UiScreen::CanvasToScreen(Vector2 canvasPoint) { return canvasPoint * ScaleFactor(); }

Vector2 UiScreen::FromWindowPixels(Vector2 windowPixel) { return {windowPixel.x, Size().y - windowPixel.y}; }

}  // namespace sf
