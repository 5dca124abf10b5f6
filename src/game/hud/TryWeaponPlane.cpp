/*
 * Switches the trial panel between two looks: on offer, with preview and watch button, and
 * granted, with icon and congratulation text. SetTryWeaponIndex stores the weapon and picks the
 * look; a click then asks for a video, and its payout runs Grant, which archives the weapon's name
 * and changes the look. Grant works on the stored weapon, so an offer has to be set before the
 * button is of use.
 */
#include "game/hud/TryWeaponPlane.h"

#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/hud/PanelParts.h"
#include "game/hud/UIFinish.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TransformTweens.h"

void TryWeaponPlane::Load(const sf::Fields& f) {
    f.Get("weaponIcon", iconPath_);
    f.Get("weaponPreview", previewPath_);
    f.Get("weaponName", namePath_);
    f.Get("congratulationText", congratulationPath_);
    f.Get("grenadeCountText", grenadePath_);
    f.Get("watchButton", watchPath_);
}

void TryWeaponPlane::Awake() { FindParts(); }

// The results panel may fill the offer before this panel has woken, so the parts are also
// looked up on first use.
void TryWeaponPlane::FindParts() {
    if (partsFound_) return;
    // Set before the lookups, so a missing part is not searched for again and the click listener
    // is added a single time, whether Awake or SetTryWeaponIndex comes first.
    partsFound_ = true;
    sf::Transform* root = transform();
    if (!weaponIcon) weaponIcon = panel::Part<sf::Image>(root, iconPath_);
    if (!weaponPreview) weaponPreview = panel::Part<sf::Image>(root, previewPath_);
    if (!weaponName) weaponName = panel::Part<sf::Text>(root, namePath_);
    if (!congratulationText) congratulationText = panel::Part<sf::Text>(root, congratulationPath_);
    if (!grenadeCountText) grenadeCountText = panel::PartObject(root, grenadePath_);
    if (!watchButton) watchButton = panel::Part<sf::Button>(root, watchPath_);
    if (sf::Button* watch = watchButton.Get()) watch->onClick.AddListener(this, kClickKey, [this] { OnClickWatch(); });
}

void TryWeaponPlane::OnDestroy() {
    // Grant starts a scale tween on this transform; it is ended here so that it does not outlive
    // the panel.
    if (congratulationText) sf::tween::KillAll(&congratulationText->gameObject()->transform());
}

void TryWeaponPlane::SetTryWeaponIndex(const WeaponItem& weapon, bool isNoUseWeapon) {
    FindParts();
    panel::SetShown(grenadeCountText.Get(), false);
    // The flag covers only a grant made during this offer. A weapon lent earlier leaves it false,
    // and the hidden watch button marks that case instead.
    isTryWeapon = false;
    tryWeapon = weapon;
    if (weaponIcon) weaponIcon->SetSpritePath(weapon.icon);
    if (weaponPreview) {
        weaponPreview->SetSpritePath(weapon.whiteGunSprite);
        weaponPreview->gameObject()->SetActive(!isNoUseWeapon);
    }
    if (weaponName) weaponName->SetText(weapon.DisplayName());
    if (weaponIcon) weaponIcon->gameObject()->SetActive(isNoUseWeapon);
    if (watchButton) watchButton->gameObject()->SetActive(!isNoUseWeapon);
    if (congratulationText) congratulationText->gameObject()->SetActive(isNoUseWeapon);
}

void TryWeaponPlane::OnClickWatch() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
    // After a grant a click still makes its sound but asks for no second video.
    if (isTryWeapon) return;
    video_.Ask<TryWeaponPlane>(this, [](TryWeaponPlane& plane) { plane.Grant(); });
}

// The video paid out: the weapon is lent for the next level (the weapon handler hands it out
// at level start and clears the name again).
void TryWeaponPlane::Grant() {
    // Ends the loop in UIFinish that keeps switching the trial panel on; it reads this flag at its
    // next check.
    if (UIFinish* finish = UIFinish::instance.Get()) finish->isHasReward = true;
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetPlayerTryWeaponName(tryWeapon.DisplayName());
    isTryWeapon = true;
    if (watchButton) watchButton->gameObject()->SetActive(false);
    if (weaponIcon) weaponIcon->gameObject()->SetActive(true);
    if (weaponPreview) weaponPreview->gameObject()->SetActive(false);
    if (tryWeapon.DisplayName() == kGrenadeName) panel::SetShown(grenadeCountText.Get(), true);
    // The five grenades come on top of the stock, so 3 in the archive become 8.
    if (tryWeapon.objectName == kGrenadeName) archive.SetGrenadeNum(archive.GetGrenadeNum() + kLentGrenades);
    if (sf::Text* text = congratulationText.Get()) {
        text->gameObject()->SetActive(true);
        sf::Transform& t = text->gameObject()->transform();
        // The text starts at three times its size and shrinks to 1 in 0.7 s. InOutBack overshoots
        // at both ends, so it first swells a little past 3 and dips below 1 before it settles.
        t.SetLocalScale(sf::Vector3(kCongratulationScale));
        sf::tween::Scale(t, 1.0f, kCongratulationSeconds).SetEase(sf::tween::Ease::InOutBack);
    }
}
