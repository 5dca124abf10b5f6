/*
 * Resolves a child object by path and changes it or a component on it, so window code can set
 * texts, images, buttons and sliders without checking each step. The child setters go through
 * Child, whose null result stands for a missing parent, an empty path or no match, and then check
 * for the component they need. Two helpers stand apart: one copies layout between rectangles, the
 * other reports network reachability.
 */
#include "game/foundation/CommonUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Os.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

sf::GameObject* CommonUtils::Child(sf::GameObject* parent, const std::string& child) {
    // An empty path counts as not found, so the setters never fall back to acting on the parent
    // itself.
    if (!parent || child.empty()) return nullptr;
    sf::Transform* found = parent->transform().Find(child);
    return found ? found->gameObject() : nullptr;
}

void CommonUtils::SetChildText(sf::GameObject* parent, const std::string& child, const std::string& text) {
    SetText(Child(parent, child), text);
}

void CommonUtils::SetText(sf::GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (sf::Text* label = obj->GetComponent<sf::Text>()) label->text = text;
}

void CommonUtils::SetChildRawImage(sf::GameObject* parent, const std::string& child,
                                   const std::shared_ptr<sf::Texture>& texture) {
    // A missing texture keeps the picture already shown instead of blanking it.
    if (!texture) return;
    if (sf::GameObject* o = Child(parent, child))
        if (auto* image = o->GetComponent<sf::RawImage>()) image->texture = texture;
}

void CommonUtils::SetChildActive(sf::GameObject* parent, const std::string& child, bool isActive) {
    if (sf::GameObject* o = Child(parent, child)) o->SetActive(isActive);
}

void CommonUtils::SetChildButtonActive(sf::GameObject* parent, const std::string& child, bool b) {
    if (sf::GameObject* o = Child(parent, child))
        if (auto* button = o->GetComponent<sf::Button>()) button->interactable = b;
}

void CommonUtils::SetChildSliderValue(sf::GameObject* parent, const std::string& child, float value) {
    if (sf::GameObject* o = Child(parent, child))
        if (auto* slider = o->GetComponentInChildren<sf::Slider>(true)) slider->SetValue(value);
}

void CommonUtils::SetChildButtonCallBack(sf::GameObject* parent, const std::string& child, const void* target,
                                         const std::string& key, std::function<void()> action) {
    sf::GameObject* o = Child(parent, child);
    auto* button = o ? o->GetComponent<sf::Button>() : nullptr;
    if (!button) return;
    // Drops the action registered earlier under the same target and key, so setting up a window's
    // buttons again does not pile up calls; listeners under other keys stay.
    button->onClick.RemoveListener(target, key);
    button->onClick.AddListener(target, key, std::move(action));
}

// The size of the target is not assigned here.
void CommonUtils::CopyRectTransfrom(sf::RectTransform* from, sf::RectTransform* to) {
    if (!from || !to) return;
    to->transform()->SetParent(from->transform()->Parent(), false);
    to->SetAnchoredPosition(from->anchoredPosition());
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
}

bool CommonUtils::IsNetworkOk() { return sf::os::IsNetworkReachable(); }
