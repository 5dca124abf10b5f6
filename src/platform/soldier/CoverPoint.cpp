/*
 * Tracks which soldier holds a cover point and keeps the shared list of enabled points sorted by
 * creation order.
 */
#include "platform/soldier/CoverPoint.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/soldier/SoldierAI.h"

namespace sf::soldier {

bool CoverPoint::IsFreeFor(const SoldierAI* soldier) const {
    const SoldierAI* holder = occupant_.Get();
    // A stopped holder no longer blocks the point, and the holder itself may choose it again.
    return !holder || holder == soldier || holder->IsStopped();
}

void CoverPoint::Claim(SoldierAI* soldier) { occupant_ = soldier; }

void CoverPoint::Release(const SoldierAI* soldier) {
    // Ignores a soldier that is not the holder, so a late release cannot evict the next one.
    if (occupant_.Get() == soldier) occupant_.Reset();
}

void CoverPoint::OnEnable() {
    const auto madeAfter = [](std::uint64_t order, const CoverPoint* p) { return order < p->gameObject()->CreationOrder(); };
    // Inserting in place keeps the order even when an older point is enabled again later.
    enabled_.insert(std::upper_bound(enabled_.begin(), enabled_.end(), gameObject()->CreationOrder(), madeAfter), this);
}

void CoverPoint::OnDisable() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

void CoverPoint::Load(const Fields& f) {
    f.Get("crouchHeight", crouchHeight);
    f.Get("standHeight", standHeight);
}

}  // namespace sf::soldier
