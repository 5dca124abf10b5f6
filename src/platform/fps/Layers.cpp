/*
 * Gives the framework's own layers, 24 to 27 and 29 to 31, their names in the engine's table; the
 * lower layers are left alone.
 */
#include "platform/fps/Layers.h"

namespace sf::fps {

void Layers::RegisterNames() {
    LayerMask::SetLayerName(IgnoreBullets, "IgnoreBullets");
    LayerMask::SetLayerName(Enemy, "Enemy");
    LayerMask::SetLayerName(PickUp, "PickUp");
    LayerMask::SetLayerName(Trigger, "Trigger");
    LayerMask::SetLayerName(Debris, "Debris");
    LayerMask::SetLayerName(LocalPlayer, "LocalPlayer");
    LayerMask::SetLayerName(FirstPersonWeapon, "FirstPersonWeapon");
}

}  // namespace sf::fps
