/*
 * Builds a pause screen and an outcome banner in code from plain boxes and centred text. Both
 * start with ScreenRoot, which makes a canvas above the level, and fill it through UiBox and
 * UiText. The pause screen is made once and then switched on and off, while the banner is made on
 * demand and not hidden again here.
 */
#include "app/StandInScreens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sfapp {
namespace {

constexpr int kOverLevelSorting = 100;  // above the heads-up display and the controls
const sf::Color kPanel{0.1f, 0.12f, 0.16f, 1};
const sf::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const sf::Color kAccent{0.9f, 0.55f, 0.1f, 1};
// Fully transparent, for boxes that only give a label its place and size.
const sf::Color kClear{0, 0, 0, 0};

sf::GameObject* UiBox(const char* name, sf::Transform* parent, sf::Vector2 pos, sf::Vector2 size, sf::Color color) {
    sf::GameObject* o = sf::CreateObject(name, parent);
    auto* rt = o->AddComponent<sf::RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    o->AddComponent<sf::Image>()->color = color;
    return o;
}

sf::Text* UiText(sf::GameObject* parent, const std::string& text, int size) {
    sf::GameObject* o = sf::CreateObject("Text", &parent->transform());
    o->AddComponent<sf::RectTransform>()->StretchToParent();
    auto* label = o->AddComponent<sf::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = sf::TextAnchor::MiddleCenter;
    // The label covers its whole parent, so it must let touches through to the button beneath it.
    label->raycastTarget = false;
    return label;
}

// A full-screen root with its own canvas, over everything of the level when `overLevel`.
sf::GameObject* ScreenRoot(const char* name, bool overLevel, sf::Color background) {
    sf::GameObject* root = sf::CreateObject(name);
    root->AddComponent<sf::RectTransform>();
    auto* canvas = root->AddComponent<sf::Canvas>();
    if (overLevel) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kOverLevelSorting;
    }
    // The zero size is only a placeholder, as the box is stretched to the root right after. It is
    // created first so that later children are drawn over it.
    sf::GameObject* bg = UiBox("Background", &root->transform(), {0, 0}, {0, 0}, background);
    bg->GetComponent<sf::RectTransform>()->StretchToParent();
    return root;
}

void AddButton(sf::GameObject* root, const char* name, const char* label, sf::Vector2 at,
               const std::function<void()>& onClick) {
    sf::GameObject* button = UiBox(name, &root->transform(), at, {320, 110}, kAccent);
    UiText(button, label, 56);
    button->AddComponent<sf::Button>()->onClick.AddListener(onClick);
}

}  // namespace

void ShowPauseScreen(bool shown, const std::function<void()>& onResume, const std::function<void()>& onMenu) {
    // Held by reference: a hidden overlay is not found by name, and it goes with its scene.
    static sf::Ref<sf::GameObject> overlay;
    sf::GameObject* root = overlay.Get();
    // A request to hide must not build a screen just to switch it off.
    if (!root && !shown) return;
    if (!root) {
        root = ScreenRoot(kPauseScreenName, true, kDim);
        overlay = root;
        UiText(UiBox("Title", &root->transform(), {0, 170}, {800, 120}, kClear), "PAUSED", 96);
        // The callbacks are bound only when the screen is built. Later calls reuse the first ones
        // until the overlay has gone and is made anew. The buttons are 110 high with centres 140
        // apart, which leaves a gap of 30.
        AddButton(root, kResumeButtonName, "RESUME", {0, 10}, onResume);
        AddButton(root, kMenuButtonName, "MENU", {0, -130}, onMenu);
    }
    if (root->ActiveSelf() != shown) root->SetActive(shown);
}

void ShowOutcomeBanner(bool won, int kills, int enemies, int reward) {
    // A repeated call leaves the banner as it is, with the figures of the first call.
    if (sf::Engine::Get().Find(kOutcomeBannerName)) return;
    sf::GameObject* root = ScreenRoot(kOutcomeBannerName, true, kClear);
    sf::GameObject* band = UiBox("Band", &root->transform(), {0, 60}, {1334, 240}, kDim);
    UiText(UiBox("Title", &band->transform(), {0, 45}, {1000, 110}, kClear), won ? "LEVEL COMPLETE" : "LEVEL FAILED", 80);
    // For 12 kills of 15 and a reward of 300 this reads "Kills 12/15   +300 coins".
    const std::string figures = "Kills " + std::to_string(kills) + "/" + std::to_string(enemies) + "   +" +
                                std::to_string(reward) + " coins";
    UiText(UiBox("Figures", &band->transform(), {0, -60}, {1000, 80}, kClear), figures, 48);
}

}  // namespace sfapp
