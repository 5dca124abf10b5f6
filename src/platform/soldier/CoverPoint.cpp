#include "platform/soldier/CoverPoint.h"

#include "platform/engine/Fields.h"
#include "platform/soldier/SoldierAI.h"

namespace sf::soldier {

bool CoverPoint::IsFreeFor(const SoldierAI* soldier) const {
    const SoldierAI* holder = occupant_.Get();
    return !holder || holder == soldier || holder->IsStopped();
}

void CoverPoint::Claim(SoldierAI* soldier) { occupant_ = soldier; }

void CoverPoint::Release(const SoldierAI* soldier) {
    if (occupant_.Get() == soldier) occupant_.Reset();
}

void CoverPoint::Load(const Fields& f) {
    f.Get("crouchHeight", crouchHeight);
    f.Get("standHeight", standHeight);
}

}  // namespace sf::soldier
