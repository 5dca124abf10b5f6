/*
 * Ties each shop component type to the text name under which the engine's registry will know it.
 */
#include "game/shop/ShopComponents.h"

#include "game/shop/ChangeWeaponPlane.h"
#include "game/shop/ShopPlane.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterShopComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<ShopPlane>("ShopPlane");
    registry.Register<ChangeWeaponPlane>("ChangeWeaponPlane");
}
