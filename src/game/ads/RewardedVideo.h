#pragma once
// A panel's offer paid for by a rewarded video: a completed view runs the reward (while the
// panel still exists), an unavailable video shows the "no ad" toast and leaves the offer open,
// a skip is only logged. While an answer is awaited, further taps ask for nothing, so a double
// tap cannot pay twice.
#include <functional>
#include <memory>

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/l10n/Localization.h"

class RewardedVideo {
public:
    // The toast's term: "暂无广告，请稍后再试!" in Simplified Chinese, and in the player's language.
    static constexpr const char* kNoAdToastTerm = "Toast/NoAds";
    static constexpr const char* kUserSkipLog = "User skip";

    template <class Panel>
    void Ask(Panel* panel, std::function<void(Panel&)> onPaid) {
        if (*pending_) return;
        *pending_ = true;
        sf::Ref<Panel> owner(panel);
        std::shared_ptr<bool> pending = pending_;
        MirelAdsManager::GetInstance()->ShowReward(
            [owner, pending, onPaid = std::move(onPaid)](bool paid) {
                *pending = false;
                if (!paid) GameUtility::CreateDoMoveTips(sf::l10n::Get(kNoAdToastTerm));
                else if (Panel* p = owner.Get()) onPaid(*p);
            },
            [pending] {
                *pending = false;
                sf::log::Info(kUserSkipLog);
            });
    }
    bool Pending() const { return *pending_; }

private:
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
};
