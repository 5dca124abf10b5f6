/*
 * Drives the alpha of one image: Play clears it, then a tween sets it to peakAlpha and lowers it
 * to zero over fadeSeconds. SetAlpha does nothing when the object has no image.
 */
#include "game/foundation/UIFlash.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

void UIFlash::Load(const sf::Fields& f) {
    f.Get("peakAlpha", peakAlpha);
    f.Get("fadeSeconds", fadeSeconds);
}

void UIFlash::Awake() {
    image_ = gameObject()->GetComponent<sf::Image>();
    SetAlpha(0.0f);
}

void UIFlash::OnDisable() {
    // The tween goes first, so that no later step lights the picture again.
    flash_.Kill();
    SetAlpha(0.0f);
}

void UIFlash::SetAlpha(float alpha) {
    if (sf::Image* image = image_.Get()) image->color.a = alpha;
}

// Real time, so a flash in a paused level's panels still plays.
void UIFlash::Play(float delay) {
    flash_.Kill();
    SetAlpha(0.0f);
    sf::Ref<UIFlash> self(this);
    // With a peak of 0.85, progress 0.5 gives alpha 0.425.
    const float peak = peakAlpha;
    flash_ = sf::tween::Tween::Create(
                 fadeSeconds, [self, peak] { if (self) self->SetAlpha(peak); },
                 [self, peak](float e) { if (self) self->SetAlpha(peak * (1.0f - e)); })
                 .SetDelay(delay)
                 .SetUnscaledTime()
                 .SetLink(*this);
}
