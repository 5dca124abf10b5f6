#pragma once
// The rate-us dialogue: a small panel in front of the game with five stars, a "Rate" button
// and a "Later" button. The player picks a number of stars and rates, or puts it off; the
// caller decides what a rating does (open the store page, remember it). One prompt at a time.
// Main thread only.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace sf::rateus {

inline constexpr const char* kPromptName = "RateUsPrompt";
inline constexpr const char* kRateButtonName = "Button_Rate";
inline constexpr const char* kLaterButtonName = "Button_Later";
inline constexpr const char* kTitleName = "Text_Title";
inline constexpr const char* kStarButtonPrefix = "Button_Star";  // + 1..5
inline constexpr int kStarCount = 5;
inline constexpr int kSortingOrder = 20000;

// The three texts of the prompt; an empty one shows the localized text of its term, in the
// current language.
inline constexpr const char* kTitleTerm = "RateUs/Title";
inline constexpr const char* kRateTerm = "RateUs/Rate";
inline constexpr const char* kLaterTerm = "RateUs/Later";

struct RateUsOptions {
    std::string title;
    std::string rateCaption;
    std::string laterCaption;
    int initialStars = 5;
    std::function<void(int stars)> onRate;
    std::function<void()> onLater;
};

class RateUsPrompt : public Component {
public:
    // Opens the prompt (or answers the one already open).
    static RateUsPrompt* Show(RateUsOptions options);
    static RateUsPrompt* Current();

    int Stars() const { return stars_; }
    void SetStars(int stars);
    // What the two buttons do; both close the prompt.
    void Rate();
    void Later();

protected:
    void OnDestroy() override;

private:
    void Build();
    void Close();

    RateUsOptions options_;
    int stars_ = kStarCount;
    bool closed_ = false;
};

}  // namespace sf::rateus
