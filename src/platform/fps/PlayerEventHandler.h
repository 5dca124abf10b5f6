#pragma once
// The player's event hub. The player's parts never call each other directly: the controller,
// the weapon handler, the inventory and the input meet here through
// - activities (things done for a while: Attack, Reload, Zoom, Jump, Crouch, Run, Interact),
// - attempts (things tried once: Fire, SetWeaponByName, SetNextWeapon, SetPrevWeapon,
//   ClearWeapon, AddItem, AddAmmo, ThrowGrenade),
// - values (CurrentWeaponIndex 1-based with 0 for none, CurrentWeaponName, CurrentWeaponLoaded,
//   CurrentWeaponSpare, Health, Dead) and the input the controller reads.
// Every part finds the hub on its own object with PlayerEventHandler::Of().
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/fps/Activity.h"
#include "platform/fps/Attempt.h"
#include "platform/fps/Value.h"

namespace sf::fps {

class PlayerEventHandler : public Component {
public:
    // The hub on `object`, added when it has none yet.
    static PlayerEventHandler& Of(GameObject& object);

    Activity Attack{"Attack"};
    Activity Reload{"Reload"};
    Activity Zoom{"Zoom"};
    Activity Jump{"Jump"};
    Activity Crouch{"Crouch"};
    Activity Run{"Run"};
    Activity Interact{"Interact"};

    Attempt<> Fire;
    Attempt<const std::string&> SetWeaponByName;
    Attempt<> SetNextWeapon;
    Attempt<> SetPrevWeapon;
    Attempt<> ClearWeapon;
    Attempt<const std::string&, int> AddItem;
    Attempt<const std::string&, int> AddAmmo;
    Attempt<> ThrowGrenade;

    Value<int> CurrentWeaponIndex{0};
    Value<std::string> CurrentWeaponName{""};
    Value<int> CurrentWeaponLoaded{0};
    Value<int> CurrentWeaponSpare{0};
    Value<float> Health{100.0f};
    Value<bool> Dead{false};

    // What the input asks for this frame: move in the player's plane (x right, y forward, each
    // -1..1) and look turn in look units (x yaw, y pitch up).
    Value<Vector2> InputMove{Vector2(0, 0)};
    Value<Vector2> InputLook{Vector2(0, 0)};

    // Stops every activity (death, level end).
    void StopAll();
};

}  // namespace sf::fps
