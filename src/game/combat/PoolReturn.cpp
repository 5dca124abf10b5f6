/*
 * Wraps the level manager's pool so that callers need not test for a manager: without one,
 * spawning gives null and returning does nothing. Delayed returns go through the utility's timer
 * when there is one, and otherwise through the pool's own timed despawn.
 */
#include "game/combat/PoolReturn.h"

#include "game/foundation/GameUtility.h"
#include "game/session/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/pool/SpawnPool.h"

namespace combat {

sf::GameObject* SpawnFromPool(const std::string& templatePath, const sf::Vector3& position,
                              const sf::Quaternion& rotation) {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || templatePath.empty()) return nullptr;
    return manager->SpawnPool_Spawn(templatePath, position, rotation);
}

void ReturnToPool(sf::GameObject* object) {
    if (!object) return;
    if (GameManager* manager = GameManager::Instance.Get()) manager->SpawnPool_DesSPawn(object);
}

void ReturnToPoolAfter(sf::GameObject* object, float seconds) {
    if (!object) return;
    // The object may be gone when the delay ends, so the callback holds a Ref instead of the raw
    // pointer, and ReturnToPool ignores a null from it.
    sf::Ref<sf::GameObject> target(object);
    auto giveBack = [target] { ReturnToPool(target.Get()); };
    if (GameUtility* utility = GameUtility::GetInstance()) {
        utility->DelayTime(seconds, giveBack, true);
        return;
    }
    // A scene without the utility object: the pool times the return itself.
    if (GameManager* manager = GameManager::Instance.Get())
        if (sf::pool::SpawnPool* pool = manager->Pool()) pool->Despawn(&object->transform(), seconds);
}

}  // namespace combat
