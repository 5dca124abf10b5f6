// The profile's weapon view: one entry per weapon, unowned guns badged and greyed.
#include "game/shop/ChangeWeaponPlane.h"

#include <gtest/gtest.h>

#include "game/hud/PanelScene.h"
#include "platform/engine/ui/Image.h"

namespace {

class ChangeWeaponPlaneTest : public paneltest::PanelTest {};

TEST_F(ChangeWeaponPlaneTest, OneEntryPerWeaponWithItsOwnership) {
    sf::GameObject* view = Panel("UIInterface/ChangeWeaponPlane");
    // Ownership is changed before the view is shown. Showing it twice checks that the entries are
    // not added a second time, since their number must still equal the number of weapons.
    Weapons().weapons[4].owned = true;
    view->SetActive(true);
    view->SetActive(false);
    view->SetActive(true);
    const auto& entries = view->GetComponent<ChangeWeaponPlane>()->Entries();
    ASSERT_EQ(entries.size(), Weapons().weapons.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const WeaponItem& weapon = Weapons().weapons[i];
        sf::Transform& entry = entries[i]->transform();
        // A weapon that is not a gun has no badge, whether owned or not.
        EXPECT_EQ(entry.Find("Badge")->gameObject()->ActiveSelf(), weapon.isGun && !weapon.owned) << weapon.DisplayName();
        const auto* image = entry.Find("Image_Weapon")->gameObject()->GetComponent<sf::Image>();
        // Full red stands for the untinted picture; a greyed one has a lower value. The entries
        // must follow the order of the weapon list for this comparison to hold.
        EXPECT_EQ(image->color.r == 1.0f, weapon.owned) << weapon.DisplayName();
        EXPECT_TRUE(image->sprite()) << weapon.DisplayName();
    }
}

}  // namespace
