/*
 * Reads a package id from the scene's fields and, when the button on the same object is clicked,
 * opens that package's store page.
 */
#include "game/ads/Rate.h"

#include "game/ads/StorePage.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

void Rate::Load(const sf::Fields& f) { f.Get("bundleId", bundleId); }

void Rate::Awake() {
    menus::OnClick(gameObject()->GetComponent<sf::Button>(), this, "Rate", [this] { OnRateClicked(); });
}

void Rate::OnRateClicked() { store_page::Open(bundleId); }
