/*
 * Moves the registered ad slot between a requested point and its resting place, sending the
 * matching flip message with each move.
 */
#include "game/ads/NativeADInGame.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

sf::Ref<NativeADInGame> NativeADInGame::Instance;

void NativeADInGame::Awake() {
    Instance = this;
    if (!rt_NativeAd) rt_NativeAd = GetComponent<sf::RectTransform>();
}

void NativeADInGame::Start() {
    if (sf::RectTransform* rt = rt_NativeAd.Get()) {
        const sf::Vector2 p = rt->anchoredPosition();
        nativeOriginPoint = {p.x, p.y, 0};
    }
}

void NativeADInGame::OnDisable() {
    // A slot that has since been replaced by a newer one must not unregister its successor.
    if (Instance.Get() == this) Instance.Reset();
}

void NativeADInGame::ShowNative(sf::Vector3 point) {
    if (NativeADInGame* slot = Instance.Get()) slot->MoveTo(point, kBeginFlip);
}

void NativeADInGame::Hide() {
    if (NativeADInGame* slot = Instance.Get()) slot->MoveTo(slot->nativeOriginPoint, kEndFlip);
}

void NativeADInGame::MoveTo(sf::Vector3 point, const char* message) {
    // Without a rectangle neither the move nor the message happens; the point's z is ignored.
    if (sf::RectTransform* rt = rt_NativeAd.Get()) {
        rt->SetAnchoredPosition({point.x, point.y});
        rt->gameObject()->SendMessage(message);
    }
}
