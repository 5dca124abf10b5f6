/*
 * Runs the player's profile window, which switches between the info plane, the avatar chooser and
 * the weapon plane. OnEnable only subscribes to the self-info event; the figures, the name field
 * and the blinking tip are set up in OnPlaneEnable. Standings come from BackendManager, and the
 * local archive supplies the name and avatar when there is no manager. A typed name is judged at
 * each change, and SureNameInput passes it on only if its length is allowed.
 */
#include "game/online/SelfProfile.h"

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/FramedWindow.h"
#include "game/menus/MenuButtons.h"
#include "game/online/BackendManager.h"
#include "game/online/WindowParts.h"
#include "game/online/ChangeHeadPlane.h"
#include "game/shop/ChangeWeaponPlane.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Utf8.h"

sf::Ref<SelfProfile> SelfProfile::instance;

using online::ChildObject;
using online::SetShown;

namespace {
const sf::Color kWrongColor{1.0f, 0.25f, 0.2f, 1.0f};
const sf::Color kRightColor{1.0f, 1.0f, 1.0f, 1.0f};

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// A standing of 0 or none reads "---".
std::string Standing(int value) { return value >= 1 ? std::to_string(value) : SelfProfile::kNoStanding; }
}  // namespace

void SelfProfile::Awake() {
    instance = this;
    sf::Transform* root = transform();
    head_ = GameUtility::FindDeepChild<sf::Image>(root, kSelfHead);
    changeHead_ = menus::FindButton(root, kChangeHeadButton);
    nameField_ = GameUtility::FindDeepChild<sf::InputField>(root, kNameField);
    close_ = menus::FindButton(root, kCloseButton);
    coins_ = GameUtility::FindDeepChild<sf::Text>(root, kCoinText);
    headShotRank_ = GameUtility::FindDeepChild<sf::Text>(root, kHeadShotRankText);
    killNum_ = GameUtility::FindDeepChild<sf::Text>(root, kKillNumText);
    headShotNum_ = GameUtility::FindDeepChild<sf::Text>(root, kHeadShotNumText);
    changeHeadPlane_ = ChildObject(root, kChangeHeadPlane);
    changeWeaponPlane_ = ChildObject(root, kChangeWeaponPlane);
    inputTips_ = GameUtility::FindDeepChild<sf::Text>(root, kInputTipsText);
    tipsImage_ = GameUtility::FindDeepChild<sf::Image>(root, kTipsImage);
    lengthTips_ = GameUtility::FindDeepChild<sf::Text>(root, kLengthTipsText);
    wrongTips_ = GameUtility::FindDeepChild<sf::Text>(root, kWrongTipsText);
    selfInfoPlane_ = ChildObject(root, kSelfInfoPlane);
    if (sf::GameObject* background = ChildObject(root, kInputBackground)) background->SetActive(false);
    menus::OnClick(changeHead_.Get(), this, "SelfProfile.ChangeHead", [this] { ShowChangeHeadPlane(); });
    menus::OnClick(close_.Get(), this, "SelfProfile.Close", [this] { OnClose(); });
    weapons_ = menus::FindButton(root, kWeaponsButton);
    menus::OnClick(weapons_.Get(), this, "SelfProfile.Weapons", [this] { ShowChangeWeaponPlane(); });
    // The callback is static and can outlive this window, so it holds a Ref and does nothing once
    // the window is gone. A SelfProfile that wakes later puts its own callback in its place.
    ChangeWeaponPlane::backToProfile = [ref = sf::Ref<SelfProfile>(this)] {
        if (ref) ref->ShowSelfInfoPlane();
    };
    if (sf::InputField* field = nameField_.Get())
        field->onValueChanged.AddListener(this, "SelfProfile.Name", [this](const std::string& typed) { OnNameChanged(typed); });
}

void SelfProfile::OnDestroy() {
    // Leaves instance alone when another window has taken it over.
    if (instance.Get() == this) instance.Reset();
}

void SelfProfile::ShowChangeWeaponPlane() {
    SetShown(selfInfoPlane_, false);
    SetShown(changeHeadPlane_, false);
    SetShown(changeWeaponPlane_, true);
}

void SelfProfile::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &SelfProfile::UpdateSelfInfo));
}

void SelfProfile::OnDisable() {
    Bus().RemoveEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &SelfProfile::UpdateSelfInfo));
    blinking_ = false;
}

void SelfProfile::OnClose() { FramedWindow::CloseWindow(this); }

void SelfProfile::OnPlaneEnable() {
    UpdateSelfInfo();
    isForced = false;
    const BackendManager* manager = BackendManager::instance.Get();
    const std::string current = manager ? manager->GetSelfDisPlayName() : ArchiveData::GetInstance().GetSelfName();
    // Set without notifying, so the direct OnNameChanged call below does the listener's work. The
    // order matters: IsWrongInput reads the text in the field, not the string handed to
    // OnNameChanged.
    if (sf::InputField* field = nameField_.Get()) field->SetTextWithoutNotify(current);
    OnNameChanged(current);
    if (sf::Text* tips = inputTips_.Get()) tips->text = current;
    StartCoroutine(FitTipText());
    // Without this, a second call while the tip is blinking would leave two Blink loops switching
    // the same image on and off against each other.
    if (blinking_) StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink());
    blinking_ = true;
    ShowSelfInfoPlane();
}

// The tip is laid out at its own width first; once the layout has settled it is kept inside
// the room it has.
sf::Routine SelfProfile::FitTipText() {
    sf::Text* tips = inputTips_.Get();
    if (!tips) co_return;
    auto* rect = tips->gameObject()->GetComponent<sf::RectTransform>();
    if (!rect) co_return;
    rect->SetSizeWithCurrentAnchors(0, tips->preferredWidth());
    co_await sf::Seconds(kTipLayoutDelay);
    sf::Transform* parent = tips->transform()->Parent();
    auto* room = parent ? parent->gameObject()->GetComponent<sf::RectTransform>() : nullptr;
    // A tip 300 wide in a room of 240 is cut to 240, while one 180 wide keeps its own width.
    // Without a parent rectangle there is nothing to measure against and the width stays.
    if (room && rect->rect().Width() > room->rect().Width()) rect->SetSizeWithCurrentAnchors(0, room->rect().Width());
}

sf::Routine SelfProfile::Blink() {
    for (;;) {
        co_await sf::Seconds(kBlinkSeconds);
        sf::Image* tip = tipsImage_.Get();
        const sf::InputField* field = nameField_.Get();
        // While the field has focus the toggle is skipped, so the tip hidden by Update stays
        // hidden. Once focus leaves, the next beat brings it back.
        if (tip && !(field && field->isFocused())) tip->gameObject()->SetActive(!tip->gameObject()->ActiveSelf());
    }
}

// While the player types, the blinking tip keeps out of the way.
void SelfProfile::Update() {
    const sf::InputField* field = nameField_.Get();
    if (field && field->isFocused())
        if (sf::Image* tip = tipsImage_.Get()) tip->gameObject()->SetActive(false);
}

// Leaves the name field alone, so an event that arrives while the player is typing does not
// overwrite the text.
void SelfProfile::UpdateSelfInfo() {
    BackendManager* manager = BackendManager::instance.Get();
    if (sf::Image* head = head_.Get())
        head->SetSprite(ResourceManager::GetInstance().GetHeadSprite(
            manager ? manager->GetHeadIconIndex(false) : ArchiveData::GetInstance().GetSelfHeadSpriteIndex()));
    if (sf::Text* coins = coins_.Get()) coins->text = std::to_string(ArchiveData::GetInstance().GetPlayerMoney());
    // Head-shot rank and count come from one entry and the kill count from another. With no
    // manager or no entry, 0 goes to Standing, which gives the placeholder.
    const BackendPlayerInfoPtr headShots = manager ? manager->GetSelfHeadShotRankInfo() : nullptr;
    const BackendPlayerInfoPtr kills = manager ? manager->GetSelfKillRankInfo() : nullptr;
    if (sf::Text* t = headShotRank_.Get()) t->text = Standing(headShots ? headShots->rank : 0);
    if (sf::Text* t = headShotNum_.Get()) t->text = Standing(headShots ? headShots->maxRankItemCount : 0);
    if (sf::Text* t = killNum_.Get()) t->text = Standing(kills ? kills->maxRankItemCount : 0);
}

bool SelfProfile::IsWrongInput() const {
    const sf::InputField* field = nameField_.Get();
    // With no field there is no name to accept, so the input counts as wrong.
    if (!field) return true;
    const std::size_t length = sf::utf8::Length(field->text());
    // The length comes from sf::utf8::Length rather than the byte count, so accented letters are
    // not judged by their bytes. A limit of 0 means no upper bound; with a limit of 12, a length
    // of 12 passes and 13 is wrong.
    return length < kMinNameLength || (field->characterLimit() > 0 && length > static_cast<std::size_t>(field->characterLimit()));
}

void SelfProfile::OnNameChanged(const std::string& typed) {
    const sf::InputField* field = nameField_.Get();
    const bool wrong = IsWrongInput();
    if (sf::Text* length = lengthTips_.Get()) {
        // Reads as typed length over limit: 5 characters with a limit of 12 give "5/12". Without a
        // field the limit is written as 0.
        length->text = std::to_string(sf::utf8::Length(typed)) + "/" + std::to_string(field ? field->characterLimit() : 0);
        length->color = wrong ? kWrongColor : kRightColor;
        length->shadowColor.a = wrong ? 1.0f : 0.5f;
    }
    if (sf::Text* tip = wrongTips_.Get()) tip->gameObject()->SetActive(wrong);
}

void SelfProfile::SureNameInput() {
    const sf::InputField* field = nameField_.Get();
    // Checked again here, so a name shown as wrong never reaches the manager. Without a manager
    // the name is dropped silently.
    if (!field || IsWrongInput()) return;
    if (BackendManager* manager = BackendManager::instance.Get()) manager->UpdateDisplayName(field->text(), false);
}

void SelfProfile::ShowSelfInfoPlane() {
    SetShown(selfInfoPlane_, true);
    SetShown(changeHeadPlane_, false);
    SetShown(changeWeaponPlane_, false);
}

void SelfProfile::ShowChangeHeadPlane() {
    SetShown(selfInfoPlane_, false);
    SetShown(changeHeadPlane_, true);
    // The plane is switched on first and its pictures are refreshed afterwards; if instacne is
    // empty, the plane is shown without a refresh.
    if (ChangeHeadPlane* chooser = ChangeHeadPlane::instacne.Get()) chooser->UpdateHeadImageContainer();
}
