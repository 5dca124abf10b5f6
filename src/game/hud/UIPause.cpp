/*
 * Ties the native ad to the pause panel: enabling places it at the frame's anchored position,
 * disabling calls Hide.
 */
#include "game/hud/UIPause.h"

#include "game/ads/NativeADInGame.h"
#include "game/hud/PanelParts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/RectTransform.h"

void UIPause::Load(const sf::Fields& f) { f.Get("nativeFrame", framePath_); }

void UIPause::Awake() {
    if (!nativeFrame) nativeFrame = panel::Part<sf::RectTransform>(transform(), framePath_);
}

void UIPause::OnEnable() {
    // Without a frame no ad is requested, though OnDisable still calls Hide.
    if (!nativeFrame) return;
    const sf::Vector2 at = nativeFrame->anchoredPosition();
    NativeADInGame::ShowNative(sf::Vector3(at.x, at.y, 0));
}

void UIPause::OnDisable() { NativeADInGame::Hide(); }
