#pragma once
// A place behind a wall or crate where a soldier can crouch out of the player's sight and stand
// up to fire over it. Scenes put them beside cover; one soldier holds a point at a time.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::soldier {

class SoldierAI;

class CoverPoint : public Component {
public:
    float crouchHeight = 1.0f;  // eye height of a crouched soldier: the cover must block it
    float standHeight = 1.6f;   // eye height when peeking: this one must see over it

    SoldierAI* Occupant() const { return occupant_.Get(); }
    bool IsFreeFor(const SoldierAI* soldier) const;
    void Claim(SoldierAI* soldier);
    void Release(const SoldierAI* soldier);

    // The enabled points, in the order their objects were made (the order a scan of the scene
    // meets them). Every soldier looking for cover reads it; scanning the scene each time would
    // cost in proportion to soldiers times objects.
    static const std::vector<CoverPoint*>& Enabled() { return enabled_; }

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SoldierAI> occupant_;
    inline static std::vector<CoverPoint*> enabled_;
};

}  // namespace sf::soldier
