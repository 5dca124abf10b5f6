#pragma once
// A gate that asks for several rewarded views before it grants something: the stored count under
// countKey grows with each completed view; countShowText shows "count / needed", or "GOT" once
// enough views were watched. CheckCanReward grants (true) and starts over once enough were seen.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Text;
}

class DemoMirelRewardCount : public sf::Component {
public:
    static constexpr const char* kGotText = "GOT";
    static constexpr const char* kCountFormat = "{0} / {1}";
    // The toast's term; in English it reads "No ADs, please try again later!".
    static constexpr const char* kNoAdsToastTerm = "Toast/NoAdsWatchCount";

    std::string countKey;
    int totalWatchTimesNeed = 0;
    sf::Ref<sf::Text> countShowText;

    bool CheckCanReward();
    // The text the label shows for a stored count.
    std::string CountText(int count) const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Update() override;

private:
    std::string countShowTextPath;
};
