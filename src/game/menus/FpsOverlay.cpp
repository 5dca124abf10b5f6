/*
 * Builds its own canvas and label below its object at Start, then counts frames and rewrites the
 * label once per measuring interval. Time is unscaled, so stopping or slowing the game does not
 * distort the figure.
 */
#include "game/menus/FpsOverlay.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"

namespace {
const sf::Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr int kFontSize = 40;
// The label's box, from the top left of the screen.
const sf::Vector2 kBoxOrigin{140, 0};
const sf::Vector2 kBoxSize{200, 200};
}  // namespace

std::string FpsOverlay::Label(float fps) {
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", fps);
    return sf::l10n::Get("Fps/Label") + value;
}

void FpsOverlay::Start() {
    sf::GameObject* root = sf::CreateObject("FpsCanvas", transform());
    root->AddComponent<sf::RectTransform>();
    auto* canvas = root->AddComponent<sf::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    sf::GameObject* label = sf::CreateObject(kLabelName, &root->transform());
    auto* rect = label->AddComponent<sf::RectTransform>();
    // Anchors and pivot share the top left corner, so the position below is an offset from it; y
    // grows upwards there, hence the negated y.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = kBoxSize;
    rect->SetAnchoredPosition({kBoxOrigin.x, -kBoxOrigin.y});
    sf::Text* text = label->AddComponent<sf::Text>();
    text->color = kOrange;
    text->fontSize = kFontSize;
    // Keeps the label, which lies over everything, from catching taps meant for what is beneath.
    text->raycastTarget = false;
    text_ = text;
}

void FpsOverlay::Update() {
    ++frames_;
    elapsed_ += sf::Time::unscaledDeltaTime();
    // The count is divided by the time really elapsed, not by measuringDelta: 31 frames in 0.51 s
    // show as 60.78.
    if (elapsed_ <= measuringDelta) return;
    if (sf::Text* text = text_.Get()) text->text = Label(static_cast<float>(frames_) / elapsed_);
    frames_ = 0;
    elapsed_ = 0;
}
