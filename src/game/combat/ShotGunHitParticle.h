#pragma once
// The shotgun's impact: each time the effect is shown it scatters `bulletNum` copies of its
// first child over a small rectangle, each a little larger or smaller, like a spread of pellets.
// Objects cannot be copied at run time, so the first child is built from a template of its own
// (`markTemplate`) and the copies are made from that same template.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ShotGunHitParticle : public sf::Component {
public:
    float offsetMaxPositionX = 0.4f;
    float offsetMaxPositionY = 0.4f;
    std::int32_t bulletNum = 5;
    std::string markTemplate;  // what the first child was built from
    std::vector<sf::Ref<sf::GameObject>> _bulletHitParticleList;
    sf::Ref<sf::GameObject> _targetCreateObj;

    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr const char* kNoMarkTemplateLog = "ShotGunHitParticle: no mark template ";

protected:
    void Load(const sf::Fields& f) override;
    void OnEnable() override;
};
