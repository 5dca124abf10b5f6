#pragma once
// Put on a button or panel that needs a rewarded video: it asks whether one is ready each time
// it is enabled (the answer lands in MirelAdsManager::IsRewardEnable), hides its object while no
// video is ready and shows it again once one is. The rule runs every frame from the ad service,
// since a hidden object's own scripts get no frames.
#include "platform/engine/Component.h"

class MirelAdsCheckRewardEnable : public sf::Component {
public:
    // The per-frame rule: hide while IsRewardEnable is false, show again when it is true.
    void FollowRewardEnable();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
