#pragma once
// A thrown grenade. Its fuse starts when it starts (lifeTime seconds of game time); when it
// burns down the grenade dies: the explosion template appears at its position, credited to the
// thrower, and the grenade is removed through the removal hook (the game returns it to its
// pool) or destroyed. SetSource (also the message "SetSource" with the thrower's object)
// records the grenade itself as the direct source and the thrower.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::fps {

class Grenade : public Component {
public:
    float lifeTime = 3.0f;
    float launchForce = 10.0f;
    float spin = 0.0f;
    std::string explosionTemplate;

    static inline std::function<void(Grenade&)> onRemove;

    void SetSource(Transform* thrower);
    Transform* DirectSource() const { return transform(); }
    Transform* Thrower() const { return thrower_.Get(); }
    void Die();
    bool HasExploded() const { return exploded_; }

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    Routine Fuse();
    void Arm();

    Ref<Transform> thrower_;
    bool exploded_ = false;
    bool fuseRunning_ = false;
};

}  // namespace sf::fps
