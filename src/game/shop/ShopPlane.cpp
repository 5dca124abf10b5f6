/*
 * Finds the shop's widgets under its own object, binds their taps, and refills them from the
 * weapon manager when the page, ownership or visibility changes. Awake looks up the parts before
 * binding them, and Start loads the description table if it is empty before the first fill. Paging
 * only moves currentIndex; the refresh then copies the manager's list and draws that entry. A
 * purchase changes the manager's own list and the archive, saves, and redraws, so the copies held
 * here serve display and paging only.
 */
#include "game/shop/ShopPlane.h"

#include <cstdint>
#include <limits>
#include <set>

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/hud/PanelParts.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/UIMainController.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace {
const sf::Color kStarLit{1.0f, 0.82f, 0.2f, 1.0f};
const sf::Color kStarDim{0.3f, 0.3f, 0.34f, 0.8f};

// Each weapon's missing picture or description is reported once per run, not every page turn.
bool FirstReport(const std::string& what) {
    static std::set<std::string> reported;
    return reported.insert(what).second;
}

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
}
}  // namespace

void ShopPlane::Load(const sf::Fields& f) {
    std::vector<std::string> stars;
    f.Get("stars", stars);
    // Extra paths are ignored, and missing ones leave their slot as it was: two paths fill slots 0
    // and 1 and leave slot 2 alone.
    for (size_t i = 0; i < stars.size() && i < starPaths_.size(); ++i) starPaths_[i] = stars[i];
}

void ShopPlane::Awake() {
    FindParts();
    WireButtons();
}

void ShopPlane::FindParts() {
    sf::Transform* root = transform();
    _backBtn = panel::Part<sf::Button>(root, kBackName);
    _buyBtn = panel::Part<sf::Button>(root, kBuyName);
    _nextBtn = panel::Part<sf::Button>(root, kNextName);
    _upBtn = panel::Part<sf::Button>(root, kUpName);
    _videoBtn = panel::Part<sf::Button>(root, kVideoName);
    _videoBtn2 = panel::Part<sf::Button>(root, kVideo2Name);
    _gunIcon = panel::Part<sf::Image>(root, kIconName);
    _gunName = panel::Part<sf::Text>(root, kGunNameName);
    _gunPrice = panel::Part<sf::Text>(root, kPriceName);
    _grenadeNumImg = panel::PartObject(root, kGrenadeImageName);
    _weaponToggle = panel::Part<sf::Toggle>(root, kWeaponToggleName);
    _weaponShopContent = panel::PartObject(root, kWeaponContentName);
    _weaponDes = panel::Part<sf::Text>(root, kDescriptionName);
    _costCoinAddNumTxt = panel::Part<sf::Text>(root, kPackName);
    for (size_t i = 0; i < starPaths_.size(); ++i) _gunStarList[i] = panel::Part<sf::Image>(root, starPaths_[i]);
}

void ShopPlane::WireButtons() {
    auto bind = [this](const sf::Ref<sf::Button>& button, std::function<void()> action) {
        if (sf::Button* b = button.Get()) b->onClick.AddListener(this, kClickKey, std::move(action));
    };
    bind(_backBtn, [this] { OnClickBackBtn(); });
    bind(_buyBtn, [this] { OnClickBuyGunBtn(); });
    bind(_nextBtn, [this] { OnNextClicked(); });
    bind(_upBtn, [this] { OnPrevClicked(); });
    bind(_videoBtn, [] {});
    bind(_videoBtn2, [] {});
    if (sf::Toggle* toggle = _weaponToggle.Get())
        toggle->onValueChanged.AddListener(this, kClickKey, [this](bool on) { ShopToggleOn(on); });
}

void ShopPlane::OnEnable() {
    // With no toggle in the layout the content is shown; otherwise it follows the toggle's present
    // state.
    ShopToggleOn(!_weaponToggle || _weaponToggle->isOn());
    // Coins or ownership may have changed while the shop was closed.
    if (HasStarted()) UpdateItemDisplay();
}

// The first OnEnable leaves the refresh to this method, because the descriptions must be loaded
// before UpdateWeponDes looks one up.
void ShopPlane::Start() {
    if (GameConst::GetInstance().WeaponMessageDeci().empty()) ResourceManager::GetInstance().LoadWeaponMessageThings();
    UpdateItemDisplay();
}

int ShopPlane::Language() {
    LoadingOnces* once = LoadingOnces::Instance.Get();
    return static_cast<int>(once ? once->currentGameLanguage : GameLanguage::English);
}

void ShopPlane::UpdateItemDisplay() {
    WeaponManager* manager = WeaponManager::Instance.Get();
    // This is a copy, so a purchase shows up only after another refresh. Without a manager the
    // list is empty and the return below leaves the widgets as they were.
    _weaponItemsList = manager ? manager->weapons : std::vector<WeaponItem>{};
    if (currentIndex < 0 || currentIndex >= static_cast<int>(_weaponItemsList.size())) return;
    _currentItem = _weaponItemsList[currentIndex];
    UpdateWeponDes();
    if (_gunName) _gunName->SetText(_currentItem.DisplayName());
    ShowPicture(_currentItem);
    // Stars rate guns only; every entry shows its price and buy button, and the grenade entry
    // its stock and pack size.
    for (int i = 0; i < kStarCount; ++i)
        if (sf::Image* star = _gunStarList[i].Get()) {
            star->gameObject()->SetActive(_currentItem.isGun);
            // Stars count from 1, so a power of 2 lights the first two and dims the third.
            star->color = StarLit(i + 1) ? kStarLit : kStarDim;
        }
    const bool grenadeEntry = currentIndex == WeaponManager::kGrenadeIndex;
    if (_buyBtn) _buyBtn->gameObject()->SetActive(BuyShown());
    if (_gunPrice) _gunPrice->SetText(PriceText());
    panel::SetShown(_grenadeNumImg.Get(), grenadeEntry);
    if (grenadeEntry && _grenadeNumImg)
        if (auto* count = _grenadeNumImg->GetComponentInChildren<sf::Text>(true))
            count->SetText("X" + std::to_string(ArchiveData::GetInstance().GetGrenadeNum()));
    if (_costCoinAddNumTxt) {
        _costCoinAddNumTxt->gameObject()->SetActive(grenadeEntry);
        _costCoinAddNumTxt->SetText("+ " + std::to_string(_currentItem.grenadeBeSoldNum_Money));
    }
}

void ShopPlane::ShowPicture(const WeaponItem& item) {
    if (!_gunIcon) return;
    auto picture = item.icon.empty() ? nullptr : sf::Resources::Load<sf::Texture>(item.icon);
    if (!picture && FirstReport("picture:" + item.DisplayName()))
        sf::log::Warning("ShopPlane: no picture for " + item.DisplayName() + " at \"" + item.icon + "\"");
    // Without a picture the sprite is cleared and the image disabled, so the weapon shown before
    // does not linger.
    _gunIcon->SetSprite(picture);
    _gunIcon->SetEnabled(picture != nullptr);
}

void ShopPlane::UpdateWeponDes() {
    // Cleared first, so that a weapon without an entry does not keep the previous weapon's text.
    if (_weaponDes) _weaponDes->SetText("");
    const auto& descriptions = GameConst::GetInstance().WeaponMessageDeci();
    const auto found = descriptions.find(_currentItem.DisplayName());
    if (found == descriptions.end()) {
        if (FirstReport("description:" + _currentItem.DisplayName()))
            sf::log::Warning("ShopPlane: no description for " + _currentItem.DisplayName());
        return;
    }
    const WeaponMessage& m = found->second;
    // The wordings stand in the same language order as kNotEnoughMoney, since both are picked by
    // the number Language returns.
    const std::string text = PickWording(Language(), {m.english_Des.c_str(), m.chinese_Des.c_str(),
                                                      m.chinese_Des_Tra.c_str(), m.japanese_Des.c_str(),
                                                      m.portuguese_Des.c_str()});
    if (_weaponDes) _weaponDes->SetText(text);
}

// Steps at least once, and again while on the skipped entry. With five entries, next from 0 passes
// 1 and lands on 2, and previous from 0 gives (-1 % 5 + 5) % 5 = 4; the added count is needed
// because C++ keeps the sign of a negative remainder. An empty list gives 0, and the test against
// the starting index ends the loop after a full round.
int ShopPlane::PageFrom(int index, int count, int direction) {
    if (count <= 0) return 0;
    int next = index;
    do {
        next = ((next + direction) % count + count) % count;
    } while (next == kSkippedIndex && count > 1 && next != index);
    return next;
}

// The sign test is needed because any balance of zero or more would exceed a negative price.
// Having exactly the price is enough: 100 coins pay for 100.
bool ShopPlane::CanAfford(int coins, int price) {
    return price >= 0 && static_cast<std::int64_t>(coins) >= static_cast<std::int64_t>(price);
}

void ShopPlane::OnNextClicked() {
    PlayButtonSound();
    currentIndex = PageFrom(currentIndex, static_cast<int>(_weaponItemsList.size()), +1);
    UpdateItemDisplay();
}

void ShopPlane::OnPrevClicked() {
    PlayButtonSound();
    currentIndex = PageFrom(currentIndex, static_cast<int>(_weaponItemsList.size()), -1);
    UpdateItemDisplay();
}

void ShopPlane::OnClickBuyGunBtn() {
    PlayButtonSound();
    WeaponManager* manager = WeaponManager::Instance.Get();
    if (!manager || currentIndex < 0 || currentIndex >= static_cast<int>(manager->weapons.size())) return;
    WeaponItem& item = manager->weapons[currentIndex];
    const bool grenadeEntry = currentIndex == WeaponManager::kGrenadeIndex;
    // An owned gun cannot be bought twice, while the grenade entry is marked owned by its first
    // sale and must stay purchasable.
    if (item.owned && !grenadeEntry) return;
    const std::uint64_t frame = sf::Time::frameCount();
    if (frame == boughtInFrame_) return;
    ArchiveData& archive = ArchiveData::GetInstance();
    if (!CanAfford(archive.GetPlayerMoney(), item.price)) {
        ShowTips(PickWording(Language(), kNotEnoughMoney));
        return;
    }
    // Marked only once the price is covered, so a refused tap does not use up the frame.
    boughtInFrame_ = frame;
    if (grenadeEntry) {
        // Added in 64 bits and capped at the largest int, so a nearly full stock stops there
        // instead of overflowing.
        const std::int64_t grenades = static_cast<std::int64_t>(archive.GetGrenadeNum()) + item.grenadeBeSoldNum_Money;
        archive.SetGrenadeNum(static_cast<int>(std::min<std::int64_t>(grenades, std::numeric_limits<int>::max())));
    }
    archive.UseMoney(item.price);
    item.owned = true;
    // Must follow the ownership change for the save to take it in; the refresh then hides a gun's
    // buy button.
    manager->Save2File(true);
    UpdateItemDisplay();
}

void ShopPlane::OnClickBackBtn() {
    PlayButtonSound();
    // On the main menu the shop is a window on the stack; in a level it is the level's panel.
    if (UIMainController* menu = UIMainController::GetInstance()) {
        menu->Pop();
        return;
    }
    // Without this the level would stay frozen once the panel is gone.
    sf::Time::SetTimeScale(1.0f);
    gameObject()->SetActive(false);
}

void ShopPlane::ShopToggleOn(bool isOn) { panel::SetShown(_weaponShopContent.Get(), isOn); }

void ShopPlane::ShowTips(const std::string& str) { GameUtility::CreateDoMoveTips(str); }

// Reads the displayed copy, so it is right only after UpdateItemDisplay has run for the current
// index.
bool ShopPlane::BuyShown() const {
    return currentIndex == WeaponManager::kGrenadeIndex || !_currentItem.owned;
}

bool ShopPlane::StarLit(int i) const { return i <= _currentItem.power; }

std::string ShopPlane::PriceText() const { return std::to_string(_currentItem.price); }
std::string ShopPlane::DescriptionText() const { return _weaponDes ? _weaponDes->GetText() : std::string(); }
std::string ShopPlane::NameText() const { return _gunName ? _gunName->GetText() : std::string(); }
