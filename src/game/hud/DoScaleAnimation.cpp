/*
 * Spawns fading copies of a picture from an endless routine that begins on enable. StartRing
 * builds each copy, hands its growth and fade to two tweens and schedules its destruction after
 * the same `time`.
 */
#include "game/hud/DoScaleAnimation.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

void DoScaleAnimation::Load(const sf::Fields& f) {
    f.Get("time", time);
    f.Get("alphaNum", alphaNum);
    f.Get("targetScale", targetScale);
    f.Get("invokeTime", invokeTime);
}

void DoScaleAnimation::Awake() {
    // Taken once here: StartRing later puts rings at index 0, where a fresh lookup could find a
    // ring instead of the picture.
    if (transform()->ChildCount() > 0) ring_ = transform()->GetChild(0)->gameObject()->GetComponent<sf::Image>();
}

// Rings run on routines of this object, so they stop with it and start again when it returns.
void DoScaleAnimation::OnEnable() { StartCoroutine(Pulse()); }

sf::Routine DoScaleAnimation::Pulse() {
    while (true) {
        // The wait comes first, so with the defaults rings start at 1.0 s and 2.0 s; the first
        // lives until 2.5 s and overlaps the second for half a second.
        co_await sf::Seconds(invokeTime);
        StartRing();
    }
}

void DoScaleAnimation::StartRing() {
    sf::Image* source = ring_.Get();
    if (!source) return;
    sf::GameObject* ring = sf::CreateObject(source->gameObject()->Name() + "Ring", transform());
    auto* rect = ring->AddComponent<sf::RectTransform>();
    if (const auto* from = source->rectTransform()) {
        rect->anchorMin = from->anchorMin;
        rect->anchorMax = from->anchorMax;
        rect->pivot = from->pivot;
        rect->sizeDelta = from->sizeDelta;
    }
    rect->SetAnchoredPosition({0, 0});
    auto* image = ring->AddComponent<sf::Image>();
    image->SetSprite(source->sprite());
    // Keeps the ring from catching touches meant for the button.
    image->raycastTarget = false;
    image->color = sf::Color(1, 1, 1, alphaNum);
    ring->transform().SetSiblingIndex(0);
    ++ringsStarted_;
    sf::tween::Scale(ring->transform(), targetScale, time).SetEase(ease);
    // The lambdas hold a plain image pointer, so the link ties the fade to the ring's life.
    sf::tween::Tween::To<float>([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f, time)
        .SetLink(*ring)
        .SetEase(sf::tween::Ease::Linear);
    sf::Engine::Get().Destroy(ring, time);
}
