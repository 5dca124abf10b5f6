/*
 * Records where an object has been, for the sprite pass to draw as a ribbon. Enabling starts an
 * empty trail and joins the render list; each LateUpdate drops expired points before it considers
 * a new one.
 */
#include "platform/engine/render/TrailRenderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/RenderList.h"

namespace sf {

// The list is given a plain pointer to this object, so it must be taken out before the object
// goes.
TrailRenderer::~TrailRenderer() { RenderList<TrailRenderer>::Remove(this); }

void TrailRenderer::Load(const Fields& f) {
    f.Get("time", time);
    f.Get("startWidth", startWidth);
    f.Get("endWidth", endWidth);
    f.Get("startColor", startColor);
    f.Get("endColor", endColor);
    f.Get("minVertexDistance", minVertexDistance);
    f.Get("texture", texture);
    if (f.String("blend") == ParticleEmitter::kAdditive) blend = ParticleBlend::Additive;
}

void TrailRenderer::OnEnable() {
    points_.clear();
    RenderList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() { RenderList<TrailRenderer>::Remove(this); }

void TrailRenderer::LateUpdate() {
    if (!RenderActivity::Drawing()) return;
    const float now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    const Vector3 here = gameObject()->transform().Position();
    // A resting object adds nothing until its last point expires; then the empty list takes a new
    // one.
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, now});
}

}  // namespace sf
