/*
 * Counts completed rewarded views in Prefs and grants once the total is reached. Update redraws
 * the label from the stored count each frame, so a view that completes later shows up without any
 * notification.
 */
#include "game/ads/DemoMirelRewardCount.h"

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/store/Prefs.h"
#include "platform/l10n/Localization.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiPaths.h"

void DemoMirelRewardCount::Load(const sf::Fields& f) {
    f.Get("countKey", countKey);
    f.Get("totalWatchTimesNeed", totalWatchTimesNeed);
    f.Get("countShowText", countShowTextPath);
}

void DemoMirelRewardCount::Awake() {
    if (!countShowTextPath.empty())
        countShowText = sf::FindRelativeComponent<sf::Text>(*transform(), countShowTextPath);
}

std::string DemoMirelRewardCount::CountText(int count) const {
    if (count >= totalWatchTimesNeed) return kGotText;
    std::string text = kCountFormat;
    text.replace(text.find("{0}"), 3, std::to_string(count));
    text.replace(text.find("{1}"), 3, std::to_string(totalWatchTimesNeed));
    return text;
}

void DemoMirelRewardCount::Update() {
    if (sf::Text* t = countShowText.Get()) t->text = CountText(sf::Prefs::GetInt(countKey, 0));
}

// With 3 views needed, three completed calls raise the count from 0 to 3 while returning false;
// the fourth finds 3, resets it to 0 and returns true without showing a video.
bool DemoMirelRewardCount::CheckCanReward() {
    if (sf::Prefs::GetInt(countKey, 0) >= totalWatchTimesNeed) {
        sf::Prefs::SetInt(countKey, 0);
        return true;
    }
    // The answer comes later, when this component may be gone, so the handler holds a copy of the
    // key and not this.
    const std::string key = countKey;
    MirelAdsManager::GetInstance()->ShowReward(
        [key](bool completed) {
            if (completed) {
                sf::Prefs::SetInt(key, sf::Prefs::GetInt(key, 0) + 1);
            } else {
                GameUtility::CreateDoMoveTips(sf::l10n::Get(kNoAdsToastTerm));
            }
        },
        nullptr);
    return false;
}
