#pragma once
// A one-line text entry (the player's display name). A click focuses it; typed text goes to the
// focused field (keyboard text events, or UiDriver::Type); Return or a touch elsewhere ends the
// edit. characterLimit counts characters (not bytes); 0 means no limit.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Shows the text; when set it is kept equal to text().
    Ref<Text> textComponent;
    // Shown while the field is empty.
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    // Sets the text cut to the character limit; onValueChanged runs when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: loses focus and calls onEndEdit.
    void DeactivateInputField();

    // Typing, one character at a time: each accepted character is one change (onValueChanged);
    // characters past the limit are dropped.
    void AppendText(const std::string& utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void UpdateVisuals();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    // From templates, below the field; the usual children are found without being named.
    std::string textPath_ = "Text";
    std::string placeholderPath_ = "Placeholder";
};

}  // namespace sf
