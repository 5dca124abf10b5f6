#pragma once
// The game's weapons and which of them the player owns. One for the whole run: the first one
// created becomes Instance and survives scene changes (later copies remove themselves).
// Ownership is kept in the store under "weapon", one character per weapon in list order.
#include <cstddef>
#include <string>
#include <vector>

#include "game/session/WeaponItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class WeaponManager : public sf::Component {
public:
    static constexpr const char* kWeaponKey = "weapon";
    // The starter weapons (always owned) and the grenade entry, by list position.
    static constexpr int kStarterCount = 2;
    static constexpr int kGrenadeIndex = 3;

    static sf::Ref<WeaponManager> Instance;

    std::vector<WeaponItem> weapons;
    std::string tryWeaponName;
    bool isClearWeapon = true;

    void InitWeapon();
    std::string WeaponString() const;
    // Reads ownership from the stored string.
    void InitWeaponSavedString();
    // Stores a string in which only the starter weapons are owned.
    void ClearWeapon();
    void Save2File(bool isUpload);
    const std::string& TryWeaponName() const { return tryWeaponName; }
    void SetTryWeaponName(const std::string& name) { tryWeaponName = name; }

    // The record whose display name is `name`, or null.
    WeaponItem* FindWeapon(const std::string& name);
    // Ownership from an ownership string, as the store keeps it.
    void ApplyOwnership(const std::string& saved);
    // A stored string as the game reads it, for when no manager holds the weapon list: one '0'
    // or '1' per character (anything but '0' owns), the starters owned, at most
    // kMaxOwnershipChars characters.
    static std::string ReadableOwnership(const std::string& saved);
    static constexpr std::size_t kMaxOwnershipChars = 256;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string listPath_;
    bool duplicate_ = false;
};
