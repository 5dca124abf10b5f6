#include "platform/rateus/RateUsPrompt.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sf::rateus {
namespace {

const Color kShade{0, 0, 0, 0.6f};
const Color kPanelColor{0.16f, 0.18f, 0.22f, 1};
const Color kButtonColor{0.25f, 0.55f, 0.3f, 1};
const Color kLaterColor{0.4f, 0.4f, 0.45f, 1};
const Color kStarOn{1.0f, 0.8f, 0.15f, 1};
const Color kStarOff{0.35f, 0.35f, 0.35f, 1};
constexpr float kStarSize = 72.0f;
constexpr float kStarGap = 16.0f;

Ref<RateUsPrompt>& CurrentRef() {
    static Ref<RateUsPrompt> current;
    return current;
}

GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    GameObject* box = CreateObject(name, &parent->transform());
    auto* rect = box->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    box->AddComponent<Image>()->color = color;
    return box;
}

void Caption(GameObject* parent, const std::string& text, int fontSize) {
    GameObject* holder = CreateObject("Text", &parent->transform());
    holder->AddComponent<RectTransform>()->StretchToParent();
    auto* label = holder->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
}

Button* ButtonBox(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color,
                  const std::string& caption, std::function<void()> onClick) {
    GameObject* box = Box(name, parent, size, position, color);
    if (!caption.empty()) Caption(box, caption, 32);
    auto* button = box->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

RateUsPrompt* RateUsPrompt::Current() { return CurrentRef().Get(); }

RateUsPrompt* RateUsPrompt::Show(RateUsOptions options) {
    if (RateUsPrompt* open = Current()) return open;
    GameObject* root = CreateObject(kPromptName);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* prompt = root->AddComponent<RateUsPrompt>();
    prompt->options_ = std::move(options);
    prompt->Build();
    CurrentRef() = prompt;
    log::Info("Rate us prompt shown");
    return prompt;
}

void RateUsPrompt::Build() {
    GameObject* shade = CreateObject("Shade", transform());
    shade->AddComponent<RectTransform>()->StretchToParent();
    shade->AddComponent<Image>()->color = kShade;
    GameObject* panel = Box("Panel", shade, {640, 380}, {0, 0}, kPanelColor);
    GameObject* title = CreateObject("Text_Title", &panel->transform());
    auto* titleRect = title->AddComponent<RectTransform>();
    titleRect->sizeDelta = {600, 80};
    titleRect->SetAnchoredPosition({0, 120});
    auto* titleText = title->AddComponent<Text>();
    titleText->text = options_.title;
    titleText->fontSize = 34;
    titleText->alignment = TextAnchor::MiddleCenter;
    titleText->raycastTarget = false;

    const float span = kStarCount * kStarSize + (kStarCount - 1) * kStarGap;
    for (int i = 1; i <= kStarCount; ++i) {
        const float x = -span / 2 + kStarSize / 2 + (i - 1) * (kStarSize + kStarGap);
        ButtonBox(kStarButtonPrefix + std::to_string(i), panel, {kStarSize, kStarSize}, {x, 20}, kStarOff, "",
                  [this, i] { SetStars(i); });
    }
    ButtonBox(kRateButtonName, panel, {220, 80}, {-130, -120}, kButtonColor, options_.rateCaption, [this] { Rate(); });
    ButtonBox(kLaterButtonName, panel, {220, 80}, {130, -120}, kLaterColor, options_.laterCaption,
              [this] { Later(); });
    SetStars(options_.initialStars);
}

void RateUsPrompt::SetStars(int stars) {
    stars_ = std::clamp(stars, 1, kStarCount);
    for (int i = 1; i <= kStarCount; ++i)
        if (Transform* star = transform()->Find("Shade/Panel/" + std::string(kStarButtonPrefix) + std::to_string(i)))
            if (auto* image = star->gameObject()->GetComponent<Image>()) image->color = i <= stars_ ? kStarOn : kStarOff;
}

void RateUsPrompt::Rate() {
    if (closed_) return;
    const int stars = stars_;
    auto onRate = options_.onRate;
    Close();
    log::Info("Rate us: " + std::to_string(stars) + " stars");
    if (onRate) onRate(stars);
}

void RateUsPrompt::Later() {
    if (closed_) return;
    auto onLater = options_.onLater;
    Close();
    if (onLater) onLater();
}

void RateUsPrompt::Close() {
    closed_ = true;
    if (CurrentRef().Get() == this) CurrentRef().Reset();
    Destroy(gameObject());
}

void RateUsPrompt::OnDestroy() {
    if (CurrentRef().Get() == this) CurrentRef().Reset();
}

}  // namespace sf::rateus
