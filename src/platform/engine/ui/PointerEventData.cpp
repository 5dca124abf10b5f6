/*
 * Converts pointer data to canvas units: the point through UiScreen, the movement by scale alone.
 */
#include "platform/engine/ui/PointerEventData.h"

#include "platform/engine/ui/UiScreen.h"

namespace sf {

Vector2 PointerEventData::CanvasPosition() const { return UiScreen::ScreenToCanvas(position); }
Vector2 PointerEventData::CanvasDelta() const { return delta / UiScreen::ScaleFactor(); }

}  // namespace sf
