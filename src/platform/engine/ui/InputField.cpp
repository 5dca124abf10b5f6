/*
 * Holds one line of text and its focus state. After loading, text changes go through Apply, which
 * cuts to the limit, stores, refreshes the visuals and then notifies. Focus is kept both here and
 * in the EventSystem; the flag here changes before the system is told, so a nested call for the
 * same change returns at once.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiPaths.h"
#include "platform/engine/ui/Utf8.h"

namespace sf {

void InputField::SetText(const std::string& value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(value, false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Applying the current text again makes a lower limit cut it immediately, with a notification
    // if something was cut.
    Apply(text_, true);
}

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit_ > 0) value = utf8::Prefix(value, static_cast<size_t>(characterLimit_));
    // Compared after the cut: with limit 3, setting "abcd" over "abc" is no change and notifies
    // nobody.
    const bool changed = value != text_;
    text_ = std::move(value);
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
    for (const std::string& ch : utf8::Characters(typed)) {
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and be dropped as control codes.
        if (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F) continue;  // one line, no control codes
        // Checked again for each character, because a listener run by Apply may have changed the
        // text or the limit.
        if (characterLimit_ > 0 && utf8::Length(text_) >= static_cast<size_t>(characterLimit_)) return;
        Apply(text_ + ch, true);
    }
}

void InputField::Backspace() {
    if (!text_.empty()) Apply(utf8::DropLast(text_), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    EventSystem::Get().SetFocusedInputField(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    // The edit ends even if no event system is found. The system's focus is cleared only while it
    // is this field, so another field that has taken it keeps it.
    if (auto* events = Engine::Get().FindSystem<EventSystem>(); events && events->FocusedInputField() == this)
        events->SetFocusedInputField(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.used = true;
    ActivateInputField();
}

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Awake() {
    Selectable::Awake();
    // A reference set before Awake wins over the path lookup.
    if (!textComponent) {
        Transform* child = transform()->Find(textPath_);
        textComponent = child ? child->gameObject()->GetComponent<Text>() : nullptr;
    }
    if (!placeholder) {
        Transform* child = transform()->Find(placeholderPath_);
        placeholder = child ? child->gameObject()->GetComponent<Graphic>() : nullptr;
    }
}

void InputField::Start() { UpdateVisuals(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Load(const Fields& f) {
    Selectable::Load(f);
    f.Get("characterLimit", characterLimit_);
    f.Get("textComponent", textPath_);
    f.Get("placeholder", placeholderPath_);
    // Bypasses Apply, so loading notifies nobody; Start shows the text later.
    text_ = f.String("text", text_);
    if (characterLimit_ > 0) text_ = utf8::Prefix(text_, static_cast<size_t>(characterLimit_));
}

}  // namespace sf
