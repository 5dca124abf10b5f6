/*
 * Plays a periodic mirror flip on one object. Messages from the native ad slot only switch
 * startFlip; Update measures real time against loopDelay and calls Flip, which chains two scale
 * tweens. An end message prevents further flips, but one already under way still runs back to
 * normal scale.
 */
#include "game/ads/FlipNativeAd.h"

#include "game/ads/NativeADInGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiPaths.h"
#include "platform/tween/TransformTweens.h"

namespace {
const sf::Vector3 kFlipped{-1, 1, 1};
const sf::Vector3 kUnflipped{1, 1, 1};
}  // namespace

void FlipNativeAd::Load(const sf::Fields& f) {
    f.Get(kFlipObjectField, flipObjectPath);
    f.Get("flipDuration", flipDuration);
    f.Get("loopDelay", loopDelay);
}

void FlipNativeAd::Awake() {
    if (!flipObjectPath.empty()) flipObject = sf::FindRelative(*transform(), flipObjectPath);
}

bool FlipNativeAd::OnMessage(std::string_view name, const std::any&) {
    if (name == NativeADInGame::kBeginFlip) {
        if (flipObject) startFlip = true;
        return true;
    }
    if (name == NativeADInGame::kEndFlip) {
        startFlip = false;
        return true;
    }
    return false;
}

void FlipNativeAd::Update() {
    if (!startFlip) return;
    const float now = sf::Time::realtimeSinceStartup();
    // lastFlipTime starts at 0 and survives an end message, so the first flip may come at once:
    // with a 5 s delay, a start at 12 s flips immediately and again at 17 s.
    if (now - lastFlipTime < loopDelay) return;
    lastFlipTime = now;
    Flip();
}

void FlipNativeAd::Flip() {
    sf::GameObject* target = flipObject.Get();
    if (!target) return;
    // The object may be destroyed during the first half, so the completion handler holds a Ref and
    // checks it. The copied duration keeps the handler independent of this component.
    sf::Ref<sf::GameObject> ref = target;
    const float duration = flipDuration;
    sf::tween::Scale(target->transform(), kFlipped, duration)
        .SetEase(sf::tween::Ease::EaseInOutQuad)
        .SetUnscaledTime()
        .OnComplete([ref, duration] {
            if (sf::GameObject* o = ref.Get())
                sf::tween::Scale(o->transform(), kUnflipped, duration)
                    .SetEase(sf::tween::Ease::EaseInOutQuad)
                    .SetUnscaledTime();
        });
}
