#pragma once
// The label of the enemy under the cross-hair: a sphere cast along the player camera's view
// finds an enemy, a line to it must be clear of cover, and the label then shows that enemy's
// health ("HP: 67%"). Hidden when no enemy is aimed at.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Text;
namespace fps {
class PlayerEventHandler;
}
}  // namespace sf

class Health;

class NameTips : public sf::Component {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr int kEnemyLayer = 25;
    static constexpr int kTriggerLayer = 27;

    sf::Ref<sf::Text> label;
    int enemyMask = 1 << kEnemyLayer;
    float AssistedTargetingRadius = 1.0f;
    sf::Ref<sf::Transform> playerCamera;
    sf::Ref<sf::fps::PlayerEventHandler> player;
    // The enemy object under the cross-hair (the collider the cast hit), or empty.
    sf::Ref<sf::Transform> trackedEnemy;

    // The label's text for an enemy at that health percentage.
    virtual std::string LabelText(const Health& enemy, float percent) const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    // Where the camera and player come from; NameTips takes the main camera at start.
    virtual void FindCamera();

private:
    void Track();
    bool BehindCover(const sf::Transform& enemy) const;
    void Show();
    void SetLabelVisible(bool visible);
};
