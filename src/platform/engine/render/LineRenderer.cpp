/*
 * Holds the points and look of a line and keeps an age that fades it. While the component is
 * enabled it sits on a shared list, from which drawing code can ask for its world points and fade.
 * Setting points through the two setters restarts the fade; writing to the public vector does not.
 */
#include "platform/engine/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/RenderList.h"

namespace sf {

LineRenderer::~LineRenderer() { RenderList<LineRenderer>::Remove(this); }

void LineRenderer::Load(const Fields& f) {
    f.Get("positions", positions);
    f.Get("startWidth", startWidth);
    f.Get("endWidth", endWidth);
    f.Get("startColor", startColor);
    f.Get("endColor", endColor);
    f.Get("texture", texture);
    f.Get("useWorldSpace", useWorldSpace);
    f.Get("fadeTime", fadeTime);
    if (f.String("blend") == ParticleEmitter::kAdditive) blend = ParticleBlend::Additive;
}

void LineRenderer::OnEnable() { RenderList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { RenderList<LineRenderer>::Remove(this); }

void LineRenderer::Update() {
    if (fadeTime > 0) age_ += Time::deltaTime();
}

void LineRenderer::SetPositions(const Vector3& from, const Vector3& to) {
    positions.assign({from, to});
    age_ = 0;
}

void LineRenderer::SetPosition(int index, const Vector3& point) {
    if (index < 0) return;
    // Growing fills every new slot with this point, so no gap is left at the origin: with 2
    // points, index 4 gives 5, the last three equal.
    if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1, point);
    positions[static_cast<size_t>(index)] = point;
    age_ = 0;
}

// With fadeTime 2 and an age of 0.5 this gives 0.75.
float LineRenderer::Fade() const { return fadeTime > 0 ? std::clamp(1.0f - age_ / fadeTime, 0.0f, 1.0f) : 1.0f; }

void LineRenderer::WorldPoints(std::vector<Vector3>& out) const {
    out.clear();
    if (useWorldSpace) {
        out.insert(out.end(), positions.begin(), positions.end());
        return;
    }
    const Transform& t = gameObject()->transform();
    for (const Vector3& p : positions) out.push_back(t.TransformPoint(p));
}

}  // namespace sf
