/*
 * Calls one registration function for each family of components; it keeps no state, so the
 * sequence of the calls is all it decides. A new family needs its include and a call in the block
 * of its layer.
 */
#include "app/RegisterAll.h"

#include "autoplay/AutoplayComponents.h"
#include "game/ads/AdsComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/hud/HudComponents.h"
#include "game/menus/MenusComponents.h"
#include "game/online/OnlineComponents.h"
#include "game/session/LevelComponents.h"
#include "game/shop/ShopComponents.h"
#include "platform/engine/audio/AudioComponents.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/render/RenderComponents.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/fps/FpsComponents.h"
#include "platform/l10n/L10nComponents.h"
#include "platform/pool/SpawnPool.h"
#include "platform/ragdoll/RagdollComponents.h"
#include "platform/soldier/SoldierComponents.h"
#include "platform/touch/TouchComponents.h"

namespace sfapp {

// Engine first, then the packages, then the game, so the game's additions to the packages
// (set during its registration) come last.
void RegisterAllComponents() {
    // The engine's own families, all directly in the sf namespace.
    sf::RegisterPhysicsComponents();
    sf::RegisterNavComponents();
    sf::RegisterUiComponents();
    sf::RegisterAudioComponents();
    sf::RegisterRenderComponents();
    // The packages, each in a namespace of its own below sf.
    sf::pool::RegisterPoolComponents();
    sf::ragdoll::RegisterRagdollComponents();
    sf::fps::RegisterFpsComponents();
    sf::soldier::RegisterSoldierComponents();
    sf::touch::RegisterTouchComponents();
    sf::l10n::RegisterL10nComponents();
    // The game's families start here; they may build on the packages, so those must be registered
    // by now.
    RegisterFoundationComponents();
    RegisterMenusComponents();
    RegisterAdsComponents();
    RegisterHudComponents();
    RegisterOnlineComponents();
    RegisterLevelComponents();
    RegisterShopComponents();
    // The one package call outside the package block: it runs after the game's families.
    sf::autoplay::RegisterAutoplayComponents();
}

}  // namespace sfapp
