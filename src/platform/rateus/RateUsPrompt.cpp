/*
 * Builds the dialogue from UI objects in code and hands the player's choice to the caller's
 * callbacks. Show creates the root, stores the options and calls Build, whose buttons call
 * SetStars, Rate and Later on the same instance. A shared reference remembers the open prompt;
 * Close and OnDestroy clear it.
 */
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
#include "platform/l10n/Localize.h"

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

// A label showing the caller's text, or the term's localized text when the caller gave none.
Text* Label(const std::string& name, GameObject* parent, const std::string& text, const char* term, int fontSize) {
    GameObject* holder = CreateObject(name, &parent->transform());
    holder->AddComponent<RectTransform>();
    auto* label = holder->AddComponent<Text>();
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    // Lets a click on a caption reach the button beneath it.
    label->raycastTarget = false;
    // Text from the caller gets no Localize component, so nothing here ties it to a term.
    if (!text.empty()) label->text = text;
    else holder->AddComponent<l10n::Localize>()->SetTerm(term);
    return label;
}

Button* ButtonBox(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color,
                  std::function<void()> onClick) {
    GameObject* box = Box(name, parent, size, position, color);
    auto* button = box->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

RateUsPrompt* RateUsPrompt::Current() { return CurrentRef().Get(); }

RateUsPrompt* RateUsPrompt::Show(RateUsOptions options) {
    // When a prompt is already open, the new options and their callbacks are dropped.
    if (RateUsPrompt* open = Current()) return open;
    GameObject* root = CreateObject(kPromptName);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* prompt = root->AddComponent<RateUsPrompt>();
    // Must come before Build, which reads the captions and the initial stars.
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
    // SetStars finds the stars by the path "Shade/Panel/...", so these object names and this
    // nesting must stay in step with it.
    GameObject* panel = Box("Panel", shade, {640, 380}, {0, 0}, kPanelColor);
    Text* title = Label(kTitleName, panel, options_.title, kTitleTerm, 34);
    auto* titleRect = title->GetComponent<RectTransform>();
    titleRect->sizeDelta = {600, 80};
    titleRect->SetAnchoredPosition({0, 120});

    // Centres the row: five stars of 72 with four gaps of 16 span 424, so the centres run from
    // -176 to 176 in steps of 88.
    const float span = kStarCount * kStarSize + (kStarCount - 1) * kStarGap;
    for (int i = 1; i <= kStarCount; ++i) {
        const float x = -span / 2 + kStarSize / 2 + (i - 1) * (kStarSize + kStarGap);
        ButtonBox(kStarButtonPrefix + std::to_string(i), panel, {kStarSize, kStarSize}, {x, 20}, kStarOff,
                  [this, i] { SetStars(i); });
    }
    Button* rate = ButtonBox(kRateButtonName, panel, {220, 80}, {-130, -120}, kButtonColor, [this] { Rate(); });
    Label("Text", rate->gameObject(), options_.rateCaption, kRateTerm, 32)->GetComponent<RectTransform>()->StretchToParent();
    Button* later = ButtonBox(kLaterButtonName, panel, {220, 80}, {130, -120}, kLaterColor, [this] { Later(); });
    Label("Text", later->gameObject(), options_.laterCaption, kLaterTerm, 32)->GetComponent<RectTransform>()->StretchToParent();
    // Comes last because it colours star objects that must already exist.
    SetStars(options_.initialStars);
}

// Out-of-range numbers are pulled in, so 0 becomes 1 and 9 becomes 5. Stars up to the chosen one
// light up, the rest go dark.
void RateUsPrompt::SetStars(int stars) {
    stars_ = std::clamp(stars, 1, kStarCount);
    for (int i = 1; i <= kStarCount; ++i)
        if (Transform* star = transform()->Find("Shade/Panel/" + std::string(kStarButtonPrefix) + std::to_string(i)))
            if (auto* image = star->gameObject()->GetComponent<Image>()) image->color = i <= stars_ ? kStarOn : kStarOff;
}

// The rating and callback are copied out first because Close destroys the object that holds them.
// The callback runs after Close, so it can open a new prompt. The closed_ test makes a second
// press do nothing.
void RateUsPrompt::Rate() {
    if (closed_) return;
    const int stars = stars_;
    auto onRate = options_.onRate;
    Close();
    log::Info("Rate us: " + std::to_string(stars) + " stars");
    if (onRate) onRate(stars);
}

// Keeps the same order as Rate: copy the callback, close, then call it.
void RateUsPrompt::Later() {
    if (closed_) return;
    auto onLater = options_.onLater;
    Close();
    if (onLater) onLater();
}

void RateUsPrompt::Close() {
    closed_ = true;
    // Cleared here and not left to OnDestroy, so Show can open another prompt straight away.
    if (CurrentRef().Get() == this) CurrentRef().Reset();
    Destroy(gameObject());
}

// Covers a prompt destroyed without Close. Comparing with this keeps the reference to a newer
// prompt intact.
void RateUsPrompt::OnDestroy() {
    if (CurrentRef().Get() == this) CurrentRef().Reset();
}

}  // namespace sf::rateus
