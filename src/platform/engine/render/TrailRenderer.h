#pragma once
// A ribbon left behind a moving object (a flying grenade, a bullet): the object's recent
// positions, each kept for `time` seconds, thinning and fading towards the oldest. Points are
// recorded only while frames are drawn.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/TextureRef.h"

namespace sf {

class TrailRenderer : public Component {
public:
    float time = 0.3f;
    float startWidth = 0.08f;  // at the object
    float endWidth = 0.0f;     // at the oldest point
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    std::string texture;
    ParticleBlend blend = ParticleBlend::Alpha;

    struct Point {
        Vector3 position;
        float born;  // game time
    };
    // Oldest first; the object's current position is not among them.
    const std::vector<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }
    const std::shared_ptr<Texture>& ResolvedTexture() { return texture_.Get(texture); }

    ~TrailRenderer() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Point> points_;
    TextureRef texture_;
};

}  // namespace sf
