/*
 * Builds the overlay and the widgets that the bridge's screens are put together from. Overlay
 * gives the root, Panel makes a rectangle under a parent, and Label and CloseButton fill it in.
 * CloseButton is itself a Panel with a Label inside. Objects belong to the engine's tree, and the
 * pointers returned are for further setup.
 */
#include "platform/adbridge/DesktopAdUi.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sf::adbridge::ui {
namespace {

constexpr float kCloseButtonSize = 64.0f;
constexpr float kCloseButtonMargin = 12.0f;
constexpr int kCloseFontSize = 36;
const Color kCloseColor{0.85f, 0.2f, 0.2f, 1};
const Color kLabelColor{1, 1, 1, 1};

// A Ref rather than a raw pointer, so Overlay can tell when there is no live overlay and build
// one.
Ref<GameObject>& OverlayRef() {
    static Ref<GameObject> overlay;
    return overlay;
}

}  // namespace

GameObject* Overlay() {
    if (GameObject* existing = OverlayRef().Get()) return existing;
    GameObject* overlay = CreateObject(kOverlayName);
    overlay->AddComponent<RectTransform>();
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    // Without this a scene load would take the overlay and the screens on it away.
    Engine::Get().DontDestroyOnLoad(overlay);
    OverlayRef() = overlay;
    return overlay;
}

GameObject* Panel(const std::string& name, GameObject* parent, const PanelLayout& layout) {
    GameObject* panel = CreateObject(name, &parent->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->sizeDelta = layout.sizeDelta;
    rect->SetAnchoredPosition(layout.position);
    // The image gives the panel its colour and is what touches land on.
    panel->AddComponent<Image>()->color = layout.color;
    return panel;
}

Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize) {
    GameObject* holder = CreateObject(name, &parent->transform());
    holder->AddComponent<RectTransform>()->StretchToParent();
    auto* label = holder->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = kLabelColor;
    // The label covers its whole parent, so it must let touches through; otherwise the caption
    // would catch those meant for the close button.
    label->raycastTarget = false;
    return label;
}

Button* CloseButton(GameObject* parent, std::function<void()> onClick) {
    // The pivot is the button's centre, so the offset is half the size plus the margin: -(64 / 2 +
    // 12) = -44 on both axes, which leaves a gap of 12 to the parent's top and right edges.
    const float inset = -(kCloseButtonSize / 2 + kCloseButtonMargin);
    GameObject* holder = Panel(kCloseButtonName, parent,
                               {.anchorMin = {1, 1},
                                .anchorMax = {1, 1},
                                .sizeDelta = {kCloseButtonSize, kCloseButtonSize},
                                .position = {inset, inset},
                                .color = kCloseColor});
    Label("Text", holder, kCloseCaption, kCloseFontSize);
    auto* button = holder->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace sf::adbridge::ui
