#pragma once
// A flat strip through a few points that always turns its face to the camera: tracers, laser
// lines. With fadeTime set it fades out over that many seconds after its points were last set.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/TextureRef.h"

namespace sf {

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    std::string texture;  // stretched along the line; empty: plain colour
    ParticleBlend blend = ParticleBlend::Alpha;
    bool useWorldSpace = true;  // else the points are in the object's space
    float fadeTime = 0.0f;

    void SetPositions(const Vector3& from, const Vector3& to);
    void SetPosition(int index, const Vector3& point);
    // 1 when fresh, down to 0 when faded out.
    float Fade() const;
    // The points in world space.
    void WorldPoints(std::vector<Vector3>& out) const;
    const std::shared_ptr<Texture>& ResolvedTexture() { return texture_.Get(texture); }

    ~LineRenderer() override;

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float age_ = 0;
    TextureRef texture_;
};

}  // namespace sf
