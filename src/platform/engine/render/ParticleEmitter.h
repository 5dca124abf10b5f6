#pragma once
// Billboard particles: a burst when played and/or a steady stream, flying out in a cone around
// the object's +Z, pulled by gravity, growing or shrinking and fading from startColor to
// endColor over their lives. A one-shot effect with autoDestroy removes its object once its last
// particle is gone; a pooled effect is replayed with Play().
//
// Particle motion is worked out only while frames are drawn; headless runs keep just the clock
// that decides when the effect ends, so effects end at the same moment in both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/TextureRef.h"

namespace sf {

enum class ParticleBlend { Alpha = 0, Additive = 1 };

struct Particle {
    Vector3 position{0, 0, 0};  // world space, or the emitter's space when not worldSpace
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // radians, for the quad's turn on screen
    float spin = 0;      // radians per second
};

class ParticleEmitter : public Component {
public:
    static constexpr const char* kAdditive = "additive";

    std::string texture;  // resource path ("Game/Particle/Textures/Smoke"); empty: a soft dot
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.3f;
    float endSizeFactor = 1.0f;  // size at the end of a life, times its start size
    float startSpeed = 2.0f;
    float speedVariation = 0.3f;  // fraction of the speed, either way
    float startLifetime = 1.0f;
    float lifetimeVariation = 0.2f;
    float sizeVariation = 0.2f;
    int burstCount = 0;           // particles at each Play()
    float emissionRate = 0.0f;    // particles per second while playing
    float duration = 1.0f;        // how long the stream runs
    bool loop = false;
    float gravity = 0.0f;         // times the world's gravity
    float drag = 0.0f;            // fraction of the speed lost per second
    float spreadAngle = 25.0f;    // half angle of the cone, degrees; 180 throws all around
    float spinSpeed = 0.0f;       // degrees per second, either way at random
    bool worldSpace = true;
    bool playOnAwake = true;
    bool autoDestroy = false;
    int maxParticles = 200;
    ParticleBlend blend = ParticleBlend::Alpha;

    void Play();
    void Stop();  // no new particles; the living ones finish
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still on screen.
    bool IsAlive() const;
    const std::vector<Particle>& Particles() const { return particles_; }
    // The colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    const std::shared_ptr<Texture>& ResolvedTexture();
    // Moves the particles on by dt seconds (the renderer's clock); normally done by Update.
    void Simulate(float dt);

    ~ParticleEmitter() override;

protected:
    void Load(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Runs the effect's clock: the stream stops after `duration`, the effect after its last life.
    void Advance(float dt);
    void Emit(int count);
    float Roll();  // 0..1, from the effect's own sequence
    float LongestLife() const { return startLifetime * (1.0f + lifetimeVariation); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;    // since Play()
    float emitDebt_ = 0;   // fractional particles owed by the stream
    std::uint64_t seed_ = 1;
    TextureRef texture_;
};

}  // namespace sf
