#pragma once
// The grenade launcher's visible shell. The launch ray has already found where the round lands;
// the shell flies straight there at `speed` and explodes on arrival, or earlier on the first
// thing it touches on the way. It passes through what its round's ray passes through (the
// round's ignored tags: the player who fired it, whose body the shell starts inside).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Bullet_M79 : public sf::Component {
public:
    static constexpr const char* kTouchLog = "Bullet_M79 touched ";
    static constexpr const char* kNoExplosionLog = "Bullet_M79: no explosion template ";

    std::string boomObj;  // the explosion template
    sf::Vector3 pointA{0, 0, 0};
    sf::Vector3 pointB{0, 0, 0};
    float speed = 10.0f;
    bool isBoom = false;
    float time = 0.0f;
    std::vector<std::string> ignoreTags;  // the round's: touching these does not set it off

    // Launches the shell from start toward end; it explodes after distance / speed seconds.
    void DoMove(sf::Vector3 startPosition, sf::Vector3 endPosition);
    // Explodes now.
    void SpawnBoomObj();

protected:
    void Load(const sf::Fields& f) override;
    void LateUpdate() override;
    void OnTriggerEnter(sf::Collider& other) override;
    void OnCollisionEnter(const sf::Collision& collision) override;

private:
    sf::Routine ExplodeAfter(float seconds);
    void Touched(sf::GameObject* what);

    sf::RoutineHandle scheduled_ = 0;
    bool exploded_ = false;
};
