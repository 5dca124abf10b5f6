#pragma once
// The screen the interface is laid out for, and the rule that scales the reference layout to it.
//
// Coordinates. Screen points are pixels with the origin at the lower-left corner and y up (the
// window layer flips its top-left mouse and touch coordinates with FromWindowPixels). Canvas
// points are reference pixels, origin lower-left, y up; the canvas is the screen divided by the
// scale factor.
//
// Scaling rule ("expand"): scale = min(screenW / 1334, screenH / 750). The whole 1334 x 750
// reference layout always fits on screen; on a screen of another shape the canvas grows in the
// longer direction, so anchored edges move out to the real screen edges and nothing is cut off.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"

namespace sf {

class UiScreen : public EngineSystem {
public:
    static constexpr float kReferenceWidth = 1334.0f;
    static constexpr float kReferenceHeight = 750.0f;
    static Vector2 ReferenceResolution() { return {kReferenceWidth, kReferenceHeight}; }

    // The screen in pixels; the default is the reference resolution itself (headless runs).
    static void SetSize(float width, float height);
    static Vector2 Size();
    static float ScaleFactor();
    // The root canvas size in reference pixels.
    static Vector2 CanvasSize();

    static Vector2 ScreenToCanvas(Vector2 screenPoint);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);
    // A window pixel (origin top-left, y down) as a screen point.
    static Vector2 FromWindowPixels(Vector2 windowPixel);

private:
    static UiScreen& Current();
    Vector2 size_{kReferenceWidth, kReferenceHeight};
};

}  // namespace sf
