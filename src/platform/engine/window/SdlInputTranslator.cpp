/*
 * Converts one SDL event at a time into an input event, or into nothing when the event is not
 * input or must not count. Translate chooses by event type and hands fingers to TranslateTouch,
 * which keeps their ids in fingers_ from one event to the next. Mouse and touch positions rest on
 * the sizes last given to SetSizes, so it has to run before the first event and again after a
 * resize.
 */
#include "platform/engine/window/SdlInputTranslator.h"

#include <cctype>

#include "platform/engine/window/KeyNames.h"

namespace sf {
namespace {

using Event = InputSystem::Event;
using Kind = Event::Kind;

// SDL numbers its buttons 1 left, 2 middle, 3 right; Input numbers them 0 left, 1 right, 2 middle.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void SdlInputTranslator::SetSizes(Vector2 windowPoints, Vector2 drawablePixels) {
    // A size of 0 would make FromWindowPoint divide by zero, so neither side goes below 1.
    windowPoints_ = glm::max(windowPoints, Vector2{1, 1});
    drawablePixels_ = glm::max(drawablePixels, Vector2{1, 1});
}

Vector2 SdlInputTranslator::FromWindowPoint(float x, float y) const {
    // With a window of 1280x720 points and a drawable of 2560x1440 pixels the scale is 2, and the
    // point (100, 50) becomes (200, 1340).
    const Vector2 scale = drawablePixels_ / windowPoints_;
    return {x * scale.x, drawablePixels_.y - y * scale.y};
}

// SDL gives finger positions as 0..1 of the window, so the size in points plays no part: y 0.25 on
// a drawable 1440 high becomes 1080.
Vector2 SdlInputTranslator::FromNormalized(float x, float y) const {
    return {x * drawablePixels_.x, (1.0f - y) * drawablePixels_.y};
}

std::string SdlInputTranslator::KeyName(SDL_Keycode key) {
    // The phone's back key is the desktop's Escape for the game.
    if (key == SDLK_AC_BACK) return keys::kEscape;
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of a non-ASCII name can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::optional<Event> SdlInputTranslator::Translate(const SDL_Event& e) {
    Event out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key counts as one press; its repeated letters still come through as
            // SDL_TEXTINPUT.
            if (e.key.repeat) return std::nullopt;
            out.kind = Kind::Key;
            out.text = KeyName(e.key.keysym.sym);
            out.down = e.type == SDL_KEYDOWN;
            if (out.text.empty()) return std::nullopt;
            return out;
        case SDL_TEXTINPUT:
            out.kind = Kind::Text;
            out.text = e.text.text;
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch also arrives as a made-up mouse click: the finger already counts.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = Kind::MouseButton;
            out.id = ButtonIndex(e.button.button);
            out.down = e.type == SDL_MOUSEBUTTONDOWN;
            // Side buttons have no index in Input and are dropped here.
            if (out.id < 0) return std::nullopt;
            return out;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = Kind::MouseMotion;
            out.position = FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // A movement is a difference between two points, so it is scaled and its y negated,
            // but the drawable height is not added: 10 points down at scale 2 gives -20.
            const Vector2 scale = drawablePixels_ / windowPoints_;
            out.delta = {static_cast<float>(e.motion.xrel) * scale.x, -static_cast<float>(e.motion.yrel) * scale.y};
            return out;
        }
        case SDL_MOUSEWHEEL: {
            out.kind = Kind::Scroll;
            // SDL reports reversed amounts when the system has flipped the wheel; the sign turns
            // them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.delta = Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip;
            return out;
        }
        case SDL_FINGERDOWN: return TranslateTouch(e.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateTouch(e.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateTouch(e.tfinger, TouchPhase::Ended);
        default: return std::nullopt;
    }
}

std::optional<Event> SdlInputTranslator::TranslateTouch(const SDL_TouchFingerEvent& f, TouchPhase phase) {
    Event out;
    out.kind = Kind::Touch;
    out.phase = phase;
    out.position = FromNormalized(f.x, f.y);
    // Press is called for Began alone, so a finger gets its id when it lands. Release returns the
    // id as well, so the lift event still carries it.
    switch (phase) {
        case TouchPhase::Began: out.id = fingers_.Press(f.fingerId); break;
        case TouchPhase::Ended: out.id = fingers_.Release(f.fingerId); break;
        default: out.id = fingers_.Find(f.fingerId); break;
    }
    if (out.id < 0) return std::nullopt;  // motion or lift of a finger that never went down
    return out;
}

}  // namespace sf
