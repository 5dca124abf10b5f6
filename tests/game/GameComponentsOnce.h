#pragma once
// The component families the menu and panel tests build their scenes from, registered once per
// test program (the registry is process-wide).
#include "game/ads/AdsComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/hud/HudComponents.h"
#include "game/menus/MenusComponents.h"
#include "platform/engine/audio/AudioComponents.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/l10n/L10nComponents.h"

namespace sftest {

inline void RegisterGameComponentsOnce() {
    static const bool registered = [] {
        sf::RegisterUiComponents();
        sf::RegisterAudioComponents();
        sf::l10n::RegisterL10nComponents();
        RegisterFoundationComponents();
        RegisterMenusComponents();
        RegisterHudComponents();
        RegisterAdsComponents();
        return true;
    }();
    (void)registered;
}

}  // namespace sftest
