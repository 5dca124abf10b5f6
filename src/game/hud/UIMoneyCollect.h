#pragma once
// The coin that flies from each killed enemy to the coin counter: for every "EnemyDeath" the
// coin template is cloned under the coin layer and told where the enemy fell ("SetOriginT").
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class UIMoneyCollect : public sf::Component {
public:
    static constexpr const char* kEnemyDeathEvent = "EnemyDeath";
    static constexpr const char* kSetOriginMessage = "SetOriginT";

    // The coin template and the layer the clones fly on (this object when not named).
    std::shared_ptr<sf::Prefab> coinTemplate;
    sf::Ref<sf::Transform> coinParent;

    void OnEnemyDeath(sf::Transform* enemy);
    int CoinsSent() const { return coinsSent_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string parentPath_;
    int coinsSent_ = 0;
};
