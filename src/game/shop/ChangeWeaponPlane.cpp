/*
 * Lists the game's weapons in a grid and marks those the player does not own. Awake finds the grid
 * and wires the back button; each enabling adds missing entries and repaints them from
 * WeaponManager, so ownership changed while the panel was hidden shows the next time it opens.
 * Entries are matched to weapons by position.
 */
#include "game/shop/ChangeWeaponPlane.h"

#include "game/foundation/AudioManager.h"
#include "game/hud/PanelParts.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void ChangeWeaponPlane::Load(const sf::Fields& f) {
    if (f.Has("entryTemplate")) entryTemplate = sf::Resources::Load<sf::Prefab>(f.String("entryTemplate"));
    f.Get("unownedColor", unownedColor);
}

void ChangeWeaponPlane::Awake() {
    sf::GameObject* grid = panel::PartObject(transform(), kGridName);
    // Without a grid object, the entries go directly under the panel.
    grid_ = grid ? &grid->transform() : transform();
    if (auto* back = panel::Part<sf::Button>(transform(), kBackName))
        back->onClick.AddListener(this, kClickKey, [this] {
            if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
            // The callback runs while this panel is still active; the panel hides itself
            // afterwards.
            if (backToProfile) backToProfile();
            gameObject()->SetActive(false);
        });
}

void ChangeWeaponPlane::OnEnable() {
    WeaponManager* manager = WeaponManager::Instance.Get();
    if (!manager || !entryTemplate) return;
    // Entries are kept between openings and just the shortfall is created: with 3 entries and 5
    // weapons, 2 are added. The loop below relies on there being at least one slot per weapon.
    while (entries_.size() < manager->weapons.size()) {
        sf::GameObject* entry = sf::Instantiate(*entryTemplate, grid_.Get());
        if (!entry) return;
        entry->transform().SetLocalScale(sf::Vector3(1, 1, 1));
        entry->transform().SetLocalPosition(sf::Vector3(0, 0, 0));
        entries_.emplace_back(entry);
    }
    for (size_t i = 0; i < manager->weapons.size(); ++i) {
        const WeaponItem& weapon = manager->weapons[i];
        sf::GameObject* entry = entries_[i].Get();
        // A slot whose entry is gone still counts towards the size, so it is skipped here and not
        // created again.
        if (!entry) continue;
        const sf::Color color = weapon.owned ? sf::Color(1, 1, 1, 1) : unownedColor;
        if (auto* image = panel::Part<sf::Image>(&entry->transform(), kImageName)) {
            image->SetSprite(sf::Resources::Load<sf::Texture>(weapon.whiteGunSprite));
            image->color = color;
        }
        if (auto* name = panel::Part<sf::Text>(&entry->transform(), kNameName)) {
            name->SetText(weapon.DisplayName());
            name->color = color;
        }
        if (sf::GameObject* badge = panel::PartObject(&entry->transform(), kBadgeName)) {
            // Set both ways because entries are reused: the badge goes off once a gun is owned,
            // and stays off for items that are not guns.
            badge->SetActive(weapon.isGun && !weapon.owned);
            if (auto* text = badge->GetComponentInChildren<sf::Text>(true)) text->SetText(kNotOwnedBadge);
        }
    }
}
