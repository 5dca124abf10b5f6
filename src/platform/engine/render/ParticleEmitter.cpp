/*
 * Runs a particle effect from Play to its end. Play resets the state, draws a new seed and emits
 * the burst; each Update then either simulates particles or, when nothing is drawn, only advances
 * the clock. Both paths go through Advance, which decides when a non-looping effect is over, and
 * autoDestroy acts on that result.
 */
#include "platform/engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/RenderList.h"

namespace sf {
namespace {
constexpr float kGravity = 9.81f;
}  // namespace

// The list holds plain pointers, so a destroyed emitter must not remain on it.
ParticleEmitter::~ParticleEmitter() { RenderList<ParticleEmitter>::Remove(this); }

void ParticleEmitter::Load(const Fields& f) {
    f.Get("texture", texture);
    f.Get("startColor", startColor);
    f.Get("endColor", endColor);
    f.Get("startSize", startSize);
    f.Get("endSizeFactor", endSizeFactor);
    f.Get("startSpeed", startSpeed);
    f.Get("speedVariation", speedVariation);
    f.Get("startLifetime", startLifetime);
    f.Get("lifetimeVariation", lifetimeVariation);
    f.Get("sizeVariation", sizeVariation);
    f.Get("burstCount", burstCount);
    f.Get("emissionRate", emissionRate);
    f.Get("duration", duration);
    f.Get("loop", loop);
    f.Get("gravity", gravity);
    f.Get("drag", drag);
    f.Get("spreadAngle", spreadAngle);
    f.Get("spinSpeed", spinSpeed);
    f.Get("worldSpace", worldSpace);
    f.Get("playOnAwake", playOnAwake);
    f.Get("autoDestroy", autoDestroy);
    f.Get("maxParticles", maxParticles);
    if (f.String("blend") == kAdditive) blend = ParticleBlend::Additive;
}

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::OnEnable() { RenderList<ParticleEmitter>::Add(this); }
void ParticleEmitter::OnDisable() { RenderList<ParticleEmitter>::Remove(this); }

void ParticleEmitter::Play() {
    // One draw from the game's random source per play, whether or not frames are drawn, so a
    // seeded run stays the same with and without a window; the looks come from this seed.
    seed_ = Random::Next() | 1u;
    particles_.clear();
    // A negative limit cast to size_t would ask for a huge reservation, hence the floor at 0.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    if (RenderActivity::Drawing()) Emit(burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }

bool ParticleEmitter::IsAlive() const { return playing_ || !particles_.empty(); }

float ParticleEmitter::Roll() {
    // xorshift64*: cheap and good enough for looks.
    seed_ ^= seed_ >> 12;
    seed_ ^= seed_ << 25;
    seed_ ^= seed_ >> 27;
    // The shift keeps the top 24 bits, which a float holds exactly, so the result can reach 0 but
    // stays below 1.
    return static_cast<float>((seed_ * 2685821657736338717ull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = gameObject()->transform();
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction spread evenly over the cap of the cone around +Z.
        const float z = 1.0f - Roll() * (1.0f - cosSpread);
        const float turn = Roll() * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Vector3 dir{r * std::cos(turn), r * std::sin(turn), z};
        Particle p;
        // A startLifetime of 1 with variation 0.2 gives 0.8 to 1.2. The floor keeps ColorOf and
        // SizeOf from dividing by zero.
        p.lifetime = std::max(0.01f, startLifetime * (1.0f + (Roll() * 2 - 1) * lifetimeVariation));
        p.size = startSize * (1.0f + (Roll() * 2 - 1) * sizeVariation);
        const float speed = startSpeed * (1.0f + (Roll() * 2 - 1) * speedVariation);
        p.rotation = Roll() * 6.2831853f;
        p.spin = glm::radians(spinSpeed) * (Roll() * 2 - 1);
        // World-space particles take the object's pose once, here, and do not follow it later.
        // Otherwise they start at the object's origin and stay in its space.
        if (worldSpace) {
            p.position = t.Position();
            p.velocity = t.Rotation() * dir * speed;
        } else {
            p.velocity = dir * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    if (RenderActivity::Drawing()) Simulate(dt);
    else Advance(dt);
    // An emitter that has not been played is not alive either, so with autoDestroy set it goes at
    // its first Update.
    if (autoDestroy && !IsAlive()) Engine::Get().Destroy(gameObject());
}

void ParticleEmitter::Advance(float dt) {
    elapsed_ += dt;
    // The effect is over once the stream has run and the longest life after it has passed.
    if (playing_ && !loop && elapsed_ >= duration + LongestLife()) playing_ = false;
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    Advance(dt);
    if (playing_ && emissionRate > 0 && (loop || elapsed_ <= duration)) {
        // The fraction is carried over so that the rate holds at any frame length: 50 per second
        // at 0.025 seconds owes 1.25, emits 1 and keeps 0.25.
        emitDebt_ += emissionRate * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    Vector3 pull{0, -kGravity * gravity * dt, 0};
    // Gravity points down in the world, so for particles in the object's space it is turned back
    // by the object's rotation.
    if (!worldSpace) pull = glm::inverse(gameObject()->transform().Rotation()) * pull;
    // Clamped so that strong drag stops a particle instead of reversing it: drag 4 over 0.5
    // seconds would give -1.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    // A size of 0.3 with endSizeFactor 2 is 0.45 halfway through the life.
    return p.size * glm::mix(1.0f, endSizeFactor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

const std::shared_ptr<Texture>& ParticleEmitter::ResolvedTexture() { return texture_.Get(texture); }

}  // namespace sf
