/*
 * Places the on-screen controls from the player's layout and carries out edits to it. Awake
 * collects the controls with their home positions, Start loads the layout, and Update fits again
 * when the canvas size changes. These passes run Show before Fit, because Show sets a control to
 * home plus offset and Fit shifts it from there. Stored edits end in Store, which turns the
 * positions on screen back into offsets; a fit after a resize is not saved.
 */
#include "game/combat/TouchLayoutApplier.h"

#include <algorithm>

#include "game/combat/TouchLayoutFit.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiScreen.h"

namespace {
sf::Ref<TouchLayoutApplier>& Running() {
    static sf::Ref<TouchLayoutApplier> current;
    return current;
}
}  // namespace

TouchLayoutApplier* TouchLayoutApplier::Current() { return Running().Get(); }

void TouchLayoutApplier::Load(const sf::Fields& f) {
    f.Get("controls", controls);
    f.Get("backdrops", backdrops);
}

void TouchLayoutApplier::Awake() {
    for (const std::string& name : controls) {
        sf::Transform* t = GameUtility::FindDeepChild(transform(), name);
        auto* rect = t ? t->gameObject()->GetComponent<sf::RectTransform>() : nullptr;
        // Names without a matching RectTransform are left out, so controls_ can be shorter than
        // the configured list.
        if (!rect) continue;
        const bool backdrop = std::find(backdrops.begin(), backdrops.end(), name) != backdrops.end();
        // The home position is read before Show moves anything; all offsets are measured from it.
        controls_.push_back({name, rect, rect->anchoredPosition(), backdrop});
    }
    Running() = this;
}

void TouchLayoutApplier::Start() {
    layout_ = TouchLayout::Load();
    for (const Control& c : controls_) Show(c);
    Fit();
}

// A rotation or a resize changes the canvas: fit again from the player's own layout.
void TouchLayoutApplier::Update() {
    if (sf::UiScreen::CanvasSize() == fittedCanvas_) return;
    // Starting from the layout's offsets keeps the shifts of successive fits from adding up, so a
    // control pushed inwards on a small canvas can return on a larger one.
    for (const Control& c : controls_) Show(c);
    Fit();
}

void TouchLayoutApplier::OnDestroy() {
    // Another applier may have registered since, and its entry must stay.
    if (Running().Get() == this) Running().Reset();
}

TouchLayoutApplier::Control* TouchLayoutApplier::Find(const std::string& name) {
    for (Control& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

const TouchLayoutApplier::Control* TouchLayoutApplier::Find(const std::string& name) const {
    return const_cast<TouchLayoutApplier*>(this)->Find(name);
}

void TouchLayoutApplier::Show(const Control& c) {
    const ControlPlacement p = layout_.Of(c.name);
    c.rect->SetAnchoredPosition(c.home + p.offset);
    c.rect->transform()->SetLocalScale({p.scale, p.scale, 1.0f});
    c.rect->gameObject()->GetOrAddComponent<sf::CanvasGroup>()->alpha = p.opacity;
}

std::string TouchLayoutApplier::ControlAt(sf::Vector2 canvasPoint) const {
    // The first pass tests ordinary controls and the second backdrops, so a button lying on a
    // backdrop wins. Within a pass, later entries of the list win.
    for (bool backdrop : {false, true})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if (it->backdrop == backdrop && it->rect->WorldRect().Contains(canvasPoint)) return it->name;
    return {};
}

sf::UiRect TouchLayoutApplier::RectOf(const std::string& control) const {
    const Control* c = Find(control);
    return c ? c->rect->WorldRect() : sf::UiRect{};
}

void TouchLayoutApplier::Fit(const std::string& first) {
    std::vector<Control*> order;
    // The named control leads the list handed to the fit; a name that matches nothing leaves the
    // configured order.
    if (Control* c = Find(first)) order.push_back(c);
    for (Control& c : controls_)
        if (c.name != first) order.push_back(&c);
    std::vector<FitBox> boxes;
    // The boxes keep the order of the controls, since the loop below pairs the two lists by index.
    for (const Control* c : order) boxes.push_back({c->rect->WorldRect(), !c->backdrop});
    const sf::Vector2 canvas = sf::UiScreen::CanvasSize();
    TouchLayoutFit::Fit(boxes, sf::UiRect{{0, 0}, canvas});
    for (size_t i = 0; i < order.size(); ++i) {
        // The fit rewrites the boxes in place, so the difference between the corners is the shift
        // to apply: a left edge moved from 950 to 900 gives -50.
        const sf::Vector2 by = boxes[i].rect.min - order[i]->rect->WorldRect().min;
        order[i]->rect->SetAnchoredPosition(order[i]->rect->anchoredPosition() + by);
    }
    // Remembered so that Update refits once per size change, not every frame.
    fittedCanvas_ = canvas;
}

// What the player sees after an edit is what is kept: the fitted places become the layout.
void TouchLayoutApplier::Store() {
    // Every control is written, because the fit may have moved others than the edited one. A home
    // of 100 and a position of 130 give an offset of 30.
    for (const Control& c : controls_) layout_.placements[c.name].offset = c.rect->anchoredPosition() - c.home;
    layout_.Save();
}

void TouchLayoutApplier::Move(const std::string& control, sf::Vector2 by, bool store) {
    Control* c = Find(control);
    if (!c) return;
    // Without store only the rectangle moves and layout_ keeps its old offset. A later storing
    // call still picks up the whole distance, as Store reads the position on screen.
    c->rect->SetAnchoredPosition(c->rect->anchoredPosition() + by);
    if (!store) return;
    Fit(control);
    Store();
}

void TouchLayoutApplier::SetScale(const std::string& control, float scale, bool store) {
    Control* c = Find(control);
    if (!c) return;
    layout_.placements[control].scale = std::clamp(scale, TouchLayout::kMinScale, TouchLayout::kMaxScale);
    // Show below places the control from this offset, so the present position is recorded first;
    // otherwise a Move that was not stored would be undone.
    layout_.placements[control].offset = c->rect->anchoredPosition() - c->home;
    Show(*c);
    if (!store) return;
    Fit(control);
    Store();
}

void TouchLayoutApplier::SetOpacity(const std::string& control, float opacity) {
    Control* c = Find(control);
    if (!c) return;
    layout_.placements[control].opacity = std::clamp(opacity, TouchLayout::kMinOpacity, 1.0f);
    layout_.placements[control].offset = c->rect->anchoredPosition() - c->home;
    Show(*c);
    // Opacity does not change the control's rectangle, so no fit is needed before storing.
    Store();
}

void TouchLayoutApplier::ResetLayout() {
    // The stored text is deleted and not written again: the fit below affects the screen alone,
    // and the next Load starts from the defaults.
    TouchLayout::Clear();
    layout_ = TouchLayout{};
    for (const Control& c : controls_) Show(c);
    Fit();
}
