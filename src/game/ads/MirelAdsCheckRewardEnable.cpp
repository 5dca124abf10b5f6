/*
 * Registers itself as a gate with MirelAdsManager, which then calls FollowRewardEnable to match
 * the object's active state to the shared flag.
 */
#include "game/ads/MirelAdsCheckRewardEnable.h"

#include "game/ads/MirelAdsManager.h"
#include "platform/engine/GameObject.h"

void MirelAdsCheckRewardEnable::Awake() { MirelAdsManager::GetInstance()->AddRewardGate(this); }

void MirelAdsCheckRewardEnable::OnEnable() {
    MirelAdsManager::GetInstance()->CheckRewardEnable([](bool enable) { MirelAdsManager::IsRewardEnable = enable; });
}

void MirelAdsCheckRewardEnable::OnDestroy() {
    // FindInstance does not create a manager, so teardown cannot bring a new one to life.
    if (MirelAdsManager* ads = MirelAdsManager::FindInstance()) ads->RemoveRewardGate(this);
}

void MirelAdsCheckRewardEnable::FollowRewardEnable() {
    sf::GameObject* object = gameObject();
    if (object->IsDestroying()) return;
    if (object->ActiveSelf() && !MirelAdsManager::IsRewardEnable) {
        object->SetActive(false);
    } else if (!object->ActiveSelf() && MirelAdsManager::IsRewardEnable) {
        // Becoming active runs OnEnable, which asks for availability again.
        object->SetActive(true);
    }
}
