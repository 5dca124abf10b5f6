/*
 * Ties each framework component class to the string under which the component registry can create
 * it, after naming the framework's layers.
 */
#include "platform/fps/FpsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/fps/DamageHandler.h"
#include "platform/fps/Explosion.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Layers.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/ShellEjector.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace sf::fps {

// Has to run before anything asks the registry for one of these names. The strings are what
// callers look up, so a class can be renamed freely while its string must stay in step with
// whoever uses it. A new component type needs its own line here, or it can't be created by name.
void RegisterFpsComponents() {
    Layers::RegisterNames();
    auto& r = ComponentRegistry::Instance();
    r.Register<PlayerEventHandler>("PlayerEventHandler");
    r.Register<FirstPersonController>("FirstPersonController");
    r.Register<DamageHandler>("DamageHandler");
    r.Register<PlayerDamageHandler>("PlayerDamageHandler");
    r.Register<Inventory>("Inventory");
    r.Register<WeaponHandler>("WeaponHandler");
    r.Register<Weapon>("Weapon");
    r.Register<Shooter>("Shooter");
    r.Register<Reloader>("Reloader");
    r.Register<MeleeAttack>("MeleeAttack");
    r.Register<ShellEjector>("ShellEjector");
    r.Register<Grenade>("Grenade");
    r.Register<Explosion>("Explosion");
    r.Register<MobileInput>("MobileInput");
}

}  // namespace sf::fps
