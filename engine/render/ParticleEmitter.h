// A particle system in world space: emits at `rate` per second while playing (and in bursts
// through Emit), each particle flying from the emitter's shape at startSpeed, pulled by
// gravity, fading from startColor to endColor over its life. Simulated on game time by
// RenderWorld; drawn as camera-facing quads, additive or alpha-blended by the material.
#pragma once
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/RendererComponent.h"

namespace Engine {
// A value drawn uniformly between min and max for each particle; one number makes a constant.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat(float v = 0) : min(v), max(v) {}  // NOLINT: a plain number is a constant
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitterShape { Sphere, Cone, Box };

class ParticleEmitter : public RendererComponent {
  public:
    ParticleEmitter() : RendererComponent(Kind::Particles) {}

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    bool playOnAwake = true;  // starts playing whenever it becomes enabled
    bool isLooping = true;
    float duration = 5;  // seconds of one emission cycle
    float rate = 10;     // particles per second while playing
    MinMaxFloat startLifetime{1.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{0.2f};
    float endSizeScale = 1;  // size at the end of life, relative to the start
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 0;  // multiples of 9.81 downwards
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.5f;  // sphere and cone base
    float angle = 25;     // cone half-angle in degrees, around the object's forward axis
    Vec3 boxSize{1};
    std::size_t maxParticles = 1000;

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `n` particles at once, playing or not.
    void Emit(int n);
    bool IsPlaying() const { return playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing || !particles.empty(); }
    float PlaybackTime() const { return playTime; }
    void SetSeed(std::uint32_t seed) { rng.seed(seed); }

    void Simulate(float dt);

    std::size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    Aabb WorldBounds() const override;

    void OnEnable() override;

  protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Additive; }

  private:
    float Sample(const MinMaxFloat& v);
    void Spawn();
    struct BoundsKey {
        unsigned revision = 0;  // bumped whenever a particle is added, moved or dropped
        float endSizeScale = 0;
        bool operator==(const BoundsKey&) const = default;
    };
    std::vector<Particle> particles;
    unsigned revision = 0;
    mutable CachedBounds<BoundsKey> bounds;
    std::minstd_rand rng{12345u};
    bool playing = false;
    float playTime = 0;
    float emitDebt = 0;
};
}  // namespace Engine
