#pragma once
// The profile's view of every weapon and whether the player owns it: one entry per weapon,
// white when owned and in the entry's unowned colour otherwise; an unowned gun wears a badge.
// Nothing is sold here.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class ChangeWeaponPlane : public sf::Component {
public:
    static constexpr const char* kGridName = "GridLayoutGroup_WeaponContent";
    static constexpr const char* kImageName = "Image_Weapon";
    static constexpr const char* kNameName = "Text_WeaponName";
    static constexpr const char* kBadgeName = "Badge";
    static constexpr const char* kBackName = "Button_Back";
    static constexpr const char* kNotOwnedBadge = "未获得";
    static constexpr const char* kClickKey = "ChangeWeaponPlane";

    // Shows the profile again; the profile installs it while it exists.
    static inline std::function<void()> backToProfile;

    std::shared_ptr<sf::Prefab> entryTemplate;
    sf::Color unownedColor{0.45f, 0.45f, 0.5f, 1.0f};

    const std::vector<sf::Ref<sf::GameObject>>& Entries() const { return entries_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    sf::Ref<sf::Transform> grid_;
    std::vector<sf::Ref<sf::GameObject>> entries_;
};
