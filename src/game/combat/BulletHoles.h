#pragma once
// The marks bullets leave on the arena: small dark holes on the walls and the ground where shots
// struck, kept in a ring of flat quads whose oldest is taken for the newest hit, so a fight leaves
// its traces for a while at a fixed cost. The ring lives in the running scene and goes with it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace sf {
class GameObject;
}

class BulletHoles : public sf::Component {
public:
    static constexpr int kCount = 48;
    static constexpr const char* kTexture = "Game/Textures/BulletHole";

    // A hole at `point` of a surface facing `normal`.
    static void Mark(const sf::Vector3& point, const sf::Vector3& normal);

    ~BulletHoles() override;

private:
    static BulletHoles* Ring();
    void Place(const sf::Vector3& point, const sf::Vector3& normal);

    static BulletHoles* instance_;
    std::vector<sf::GameObject*> holes_;
    size_t next_ = 0;
};
