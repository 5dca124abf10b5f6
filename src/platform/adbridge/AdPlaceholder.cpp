#include "platform/adbridge/AdPlaceholder.h"

#include <cmath>
#include <cstdio>

#include "platform/adbridge/DesktopAdUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace sf::adbridge {
namespace {

constexpr const char* kBannerCaption = "Test banner ad";
constexpr const char* kNativeCaption = "Test native ad";
constexpr const char* kInterstitialCaption = "Test interstitial ad";
constexpr const char* kRewardedCaption = "Test rewarded video";
constexpr const char* kCountdownFormat = "Reward in %d s";
constexpr const char* kRewardEarned = "Reward earned - close to continue";
constexpr int kCaptionFontSize = 32;
constexpr int kCountdownFontSize = 40;
constexpr float kBannerHeight = 100.0f;
const Vector2 kNativeCardSize{640, 320};
const Color kAdColor{0.12f, 0.14f, 0.2f, 0.95f};

ui::PanelLayout LayoutFor(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            // Anchors span the full width, so a size delta of 0 keeps that width while the height
            // is the fixed 100.
            return {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, kBannerHeight},
                    .color = kAdColor};
        case AdFormat::Native:
            return {.sizeDelta = kNativeCardSize, .color = kAdColor};
        case AdFormat::Interstitial:
        case AdFormat::Rewarded:
            return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}, .color = kAdColor};
    }
    return {};
}

const char* CaptionFor(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return kBannerCaption;
        case AdFormat::Native: return kNativeCaption;
        case AdFormat::Interstitial: return kInterstitialCaption;
        case AdFormat::Rewarded: return kRewardedCaption;
    }
    return "";
}

}  // namespace

AdPlaceholder* AdPlaceholder::Create(AdFormat format, const std::string& placement, Reporter report) {
    GameObject* object = ui::Panel(kObjectPrefix + placement, ui::Overlay(), LayoutFor(format));
    auto* ad = object->AddComponent<AdPlaceholder>();
    ad->format_ = format;
    ad->report_ = std::move(report);
    ad->Build(placement);
    return ad;
}

void AdPlaceholder::Build(const std::string& placement) {
    GameObject* card = gameObject();
    ui::Label(kCaptionName, card, std::string(CaptionFor(format_)) + " - " + placement, kCaptionFontSize);
    // A tap on the ad itself counts as a click, as on the phone.
    card->AddComponent<Button>()->onClick.AddListener([this] {
        // Ignores taps that arrive after Close but before the object is gone.
        if (!closed_) report_(Outcome::Click);
    });
    if (format_ == AdFormat::Banner) return;  // banners go when their owner removes them
    ui::CloseButton(card, [this] { Close(); });
    if (format_ == AdFormat::Rewarded) {
        Text* countdown = ui::Label(kCountdownName, card, "", kCountdownFontSize);
        countdown->alignment = TextAnchor::LowerCenter;
        countdown_ = countdown;
        // Shows the full time at once instead of waiting for the first Update.
        ShowCountdown();
    }
}

void AdPlaceholder::Update() {
    if (format_ != AdFormat::Rewarded || completed_ || closed_) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ > 0) {
        ShowCountdown();
        return;
    }
    // An overshoot such as -0.01 is set to 0, so remaining() does not go negative.
    remaining_ = 0;
    completed_ = true;
    if (Text* t = countdown_.Get()) t->text = kRewardEarned;
    report_(Outcome::Complete);
}

void AdPlaceholder::ShowCountdown() {
    Text* t = countdown_.Get();
    if (!t) return;
    char line[64];
    // Rounded up, so 4.2 seconds left reads 5 and the text does not reach 0 while time remains.
    std::snprintf(line, sizeof line, kCountdownFormat, static_cast<int>(std::ceil(remaining_)));
    t->text = line;
}

void AdPlaceholder::Close() {
    if (closed_) return;
    // Set before reporting, so a reporter that calls Close again returns at once and Dismissed
    // goes out a single time.
    closed_ = true;
    // An unfinished video sends Skip and then Dismissed; a finished one has already sent Complete
    // and sends Dismissed alone.
    if (format_ == AdFormat::Rewarded && !completed_) report_(Outcome::Skip);
    report_(Outcome::Dismissed);
    Destroy(gameObject());
}

}  // namespace sf::adbridge
