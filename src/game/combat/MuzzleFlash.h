#pragma once
// A pooled muzzle flash: on the message "Shoot" it replays its particle bursts and shows its
// flash model; the factory returns it to the pool after the gun's flash time.
#include <any>
#include <string_view>

#include "platform/engine/Component.h"

class MuzzleFlash : public sf::Component {
public:
    static constexpr const char* kShootMessage = "Shoot";

    int shots = 0;  // flashes shown since the object was made

protected:
    bool OnMessage(std::string_view name, const std::any& argument) override;
};
