/*
 * Turns touches and slider moves into edits of one selected on-screen control and hands each edit
 * to the running level's TouchLayoutApplier, which holds the layout. The selection is shared by
 * the touch handlers, the sliders and the frame drawn around the control. A gesture runs from
 * pointer down through drags to pointer up: the steps between are only shown, and lifting a finger
 * stores the result. Selecting, ending a pinch and resetting read the sliders back from the
 * applier.
 */
#include "game/combat/TouchLayoutEditor.h"

#include <algorithm>

#include "game/combat/TouchLayoutApplier.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UiScreen.h"

namespace {
constexpr const char* kListener = "TouchLayoutEditor";
constexpr const char* kFirstSelected = "Attack";

sf::Button* ButtonBelow(sf::Transform* root, const char* name) {
    return GameUtility::FindDeepChild<sf::Button>(root, name);
}
}  // namespace

void TouchLayoutEditor::Load(const sf::Fields& f) { f.Get("returnTo", returnTo); }

void TouchLayoutEditor::Awake() {
    size_ = GameUtility::FindDeepChild<sf::Slider>(transform(), kSizeSliderName);
    opacity_ = GameUtility::FindDeepChild<sf::Slider>(transform(), kOpacitySliderName);
    frame_ = GameUtility::FindDeepChild<sf::RectTransform>(transform(), kFrameName);
    bar_ = GameUtility::FindDeepChild<sf::RectTransform>(transform(), kBarName);
    if (size_) size_->onValueChanged.AddListener(this, kListener, [this](float v) { OnSize(v); });
    if (opacity_) opacity_->onValueChanged.AddListener(this, kListener, [this](float v) { OnOpacity(v); });
    if (sf::Button* b = ButtonBelow(transform(), kResetName)) b->onClick.AddListener(this, kListener, [this] { OnReset(); });
    if (sf::Button* b = ButtonBelow(transform(), kDoneName)) b->onClick.AddListener(this, kListener, [this] { OnDone(); });
}

void TouchLayoutEditor::OnDestroy() {
    if (size_) size_->onValueChanged.RemoveListener(this, kListener);
    if (opacity_) opacity_->onValueChanged.RemoveListener(this, kListener);
}

// Hiding the layer can cut a gesture short, so both flags start clear; a dragging_ left true would
// make the next finger with another id start a pinch. An earlier selection is kept.
void TouchLayoutEditor::OnEnable() {
    dragging_ = pinching_ = false;
    Select(selected_.empty() ? kFirstSelected : selected_);
}

void TouchLayoutEditor::Select(const std::string& control) {
    selected_ = control;
    SyncSliders();
}

void TouchLayoutEditor::SyncSliders() {
    const TouchLayoutApplier* applier = TouchLayoutApplier::Current();
    if (!applier) return;
    const ControlPlacement p = applier->Layout().Of(selected_);
    // While this is set, OnSize and OnOpacity ignore what reaches them, so showing the layout's
    // values on the sliders is not written back as an edit.
    syncing_ = true;
    if (size_) size_->SetValueWithoutNotify(p.scale);
    if (opacity_) opacity_->SetValueWithoutNotify(p.opacity);
    syncing_ = false;
}

// The frame follows the selected control, wherever fitting moved it.
void TouchLayoutEditor::LateUpdate() {
    const TouchLayoutApplier* applier = TouchLayoutApplier::Current();
    if (!frame_ || !applier) return;
    const sf::UiRect r = applier->RectOf(selected_);
    frame_->gameObject()->SetActive(r.Width() > 0);
    const sf::UiRect parent = frame_->ParentWorldRect();
    // With both anchors at the parent's minimum corner and the pivot in the middle, the anchored
    // position is the frame's centre measured from that corner: a control centred at (400, 200) in
    // a parent starting at (100, 50) gives (300, 150).
    frame_->anchorMin = frame_->anchorMax = {0, 0};
    frame_->pivot = {0.5f, 0.5f};
    frame_->sizeDelta = r.Size();
    frame_->SetAnchoredPosition(r.Center() - parent.min);
}

void TouchLayoutEditor::OnPointerDown(sf::PointerEventData& data) {
    TouchLayoutApplier* applier = TouchLayoutApplier::Current();
    if (!applier) return;
    const sf::Vector2 at = sf::UiScreen::ScreenToCanvas(data.position);
    if (dragging_ && !pinching_ && data.pointerId != pointerId_) {
        // A second finger: the two pinch the selected control larger or smaller.
        pinching_ = true;
        pinchId_ = data.pointerId;
        pinchAt_ = at;
        // The floor of 1 keeps OnDrag from dividing by zero when both fingers land on one point.
        pinchDistance_ = std::max(glm::distance(last_, pinchAt_), 1.0f);
        pinchScale_ = applier->Layout().Of(selected_).scale;
        return;
    }
    // A third finger also ends here, since dragging_ stays set during a pinch.
    if (dragging_ || (bar_ && bar_->WorldRect().Contains(at))) return;
    const std::string control = applier->ControlAt(at);
    if (control.empty()) return;
    Select(control);
    dragging_ = true;
    pointerId_ = data.pointerId;
    last_ = at;
}

void TouchLayoutEditor::OnDrag(sf::PointerEventData& data) {
    TouchLayoutApplier* applier = TouchLayoutApplier::Current();
    if (!applier || !dragging_) return;
    const sf::Vector2 at = sf::UiScreen::ScreenToCanvas(data.position);
    if (pinching_) {
        (data.pointerId == pinchId_ ? pinchAt_ : last_) = at;
        // Scaled from the pinch's start rather than from the last step, so rounding does not build
        // up: fingers 200 apart at scale 1.0, now 300 apart, ask for 1.5.
        applier->SetScale(selected_, pinchScale_ * glm::distance(last_, pinchAt_) / pinchDistance_, false);
        return;
    }
    if (data.pointerId != pointerId_) return;
    applier->Move(selected_, at - last_, false);
    last_ = at;
}

void TouchLayoutEditor::OnPointerUp(sf::PointerEventData& data) {
    TouchLayoutApplier* applier = TouchLayoutApplier::Current();
    if (!applier || !dragging_ || (data.pointerId != pointerId_ && data.pointerId != pinchId_)) return;
    // Pinch steps were sent with store false, so the size reached is set once more to be stored.
    if (pinching_) {
        // The pinch ends with either finger; the one left drags on.
        applier->SetScale(selected_, applier->Layout().Of(selected_).scale, true);
        // When the first finger lifts, the second hands over its id and last point, so the next
        // drag step starts there and the control does not jump.
        if (data.pointerId == pointerId_) {
            pointerId_ = pinchId_;
            last_ = pinchAt_;
        }
        pinching_ = false;
        pinchId_ = kNoFinger;
        SyncSliders();
        return;
    }
    const sf::Vector2 at = sf::UiScreen::ScreenToCanvas(data.position);
    applier->Move(selected_, at - last_, true);
    dragging_ = false;
}

void TouchLayoutEditor::OnSize(float value) {
    if (TouchLayoutApplier* applier = TouchLayoutApplier::Current(); applier && !syncing_)
        applier->SetScale(selected_, value);
}

void TouchLayoutEditor::OnOpacity(float value) {
    if (TouchLayoutApplier* applier = TouchLayoutApplier::Current(); applier && !syncing_)
        applier->SetOpacity(selected_, value);
}

void TouchLayoutEditor::OnReset() {
    if (TouchLayoutApplier* applier = TouchLayoutApplier::Current()) applier->ResetLayout();
    SyncSliders();
}

// Without a descendant of the parent named by returnTo, this only closes the layer.
void TouchLayoutEditor::OnDone() {
    gameObject()->SetActive(false);
    sf::Transform* root = transform()->Parent();
    if (sf::Transform* back = root ? GameUtility::FindDeepChild(root, returnTo) : nullptr)
        back->gameObject()->SetActive(true);
}
