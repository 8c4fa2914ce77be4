// Particle emission and simulation on game time.
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
constexpr float kGravity = 9.81f;
}

float ParticleEmitter::Sample(const MinMaxFloat& v) {
    // A fixed value uses up no random number, so it leaves the generator's sequence alone.
    if (v.min == v.max) return v.min;
    const float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
    return v.min + (v.max - v.min) * u;
}

void ParticleEmitter::Play() {
    if (playing) return;
    playing = true;
    playTime = 0;
    emitDebt = 0;
}

// Without clear, only emission ends; live particles keep moving and ageing in Simulate until they
// expire.
void ParticleEmitter::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles.clear();
    ++revision;
}

// Works whether or not the emitter is playing, and drops whatever exceeds maxParticles.
void ParticleEmitter::Emit(int n) {
    for (int i = 0; i < n && particles.size() < maxParticles; ++i) Spawn();
}

void ParticleEmitter::OnEnable() {
    RendererComponent::OnEnable();
    if (playOnAwake) {
        Clear();
        // Play returns early while playing is set, so the flag is dropped first to restart the
        // clock and the emission debt.
        playing = false;
        Play();
    }
}

// Position and velocity are stored in world space, so particles already flying do not follow the
// emitter when it moves.
void ParticleEmitter::Spawn() {
    if (!gameObject) return;
    const Transform* t = gameObject->GetTransform();
    const Vec3 origin = t->Position();
    const Quat rotation = t->Rotation();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float phi = glm::two_pi<float>() * unit(rng);
    Vec3 offset(0), direction(0, 0, 1);
    switch (shape) {
        case EmitterShape::Sphere: {
            const float z = 2.0f * unit(rng) - 1.0f;
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vec3(s * std::cos(phi), s * std::sin(phi), z);
            // The cube root spreads points evenly through the volume; a plain random radius would
            // crowd the centre.
            offset = direction * (radius * std::cbrt(unit(rng)));
            break;
        }
        case EmitterShape::Cone: {
            // Points on the base disc fly out more steeply the further from the axis they start.
            const float r = std::sqrt(unit(rng));
            // With a 30 degree angle, a particle starting halfway out tilts 15 degrees and one at
            // the rim the full 30. A cone without radius has no start distance to go by, so it
            // draws the tilt separately.
            const float tilt = glm::radians(angle) * (radius > 0 ? r : std::sqrt(unit(rng)));
            const Vec3 radial(std::cos(phi), std::sin(phi), 0);
            offset = radial * (radius * r);
            direction = Vec3(radial.x * std::sin(tilt), radial.y * std::sin(tilt), std::cos(tilt));
            break;
        }
        case EmitterShape::Box:
            offset = Vec3(unit(rng) - 0.5f, unit(rng) - 0.5f, unit(rng) - 0.5f) * boxSize;
            break;
    }
    Particle p;
    p.position = origin + rotation * offset;
    p.velocity = rotation * direction * Sample(startSpeed);
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(Sample(startLifetime), 1e-3f);
    p.size = Sample(startSize);
    particles.push_back(p);
    ++revision;
}

void ParticleEmitter::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (!particles.empty()) ++revision;
    const Vec3 pull(0, -kGravity * gravity, 0);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is updated next.
            // Order is not preserved.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing) return;
    if (rate > 0) {
        // Fractions carry over between steps: a rate of 30 with dt 0.05 adds 1.5, spawning one
        // particle and keeping 0.5.
        emitDebt += rate * dt;
        while (emitDebt >= 1.0f) {
            emitDebt -= 1.0f;
            if (particles.size() >= maxParticles) {
                // Dropping the debt when full prevents a burst once room appears.
                emitDebt = 0;
                break;
            }
            Spawn();
        }
    }
    playTime += dt;
    if (duration > 0 && playTime >= duration) {
        if (isLooping)
            playTime = std::fmod(playTime, duration);
        else
            playing = false;
    }
}

Color ParticleEmitter::ColorAt(const Particle& p) const {
    return Lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleEmitter::SizeAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * (1.0f + (endSizeScale - 1.0f) * t);
}

Aabb ParticleEmitter::WorldBounds() const {
    auto make = [this] {
        Aabb box;
        if (gameObject) box.Encapsulate(gameObject->GetTransform()->Position());
        float largest = 0;
        for (const Particle& p : particles) {
            box.Encapsulate(p.position);
            // Takes the larger of start and end size, so the box covers a particle at any age.
            largest = std::max(largest, p.size * std::max(1.0f, endSizeScale));
        }
        box.min -= Vec3(largest * 0.5f);
        box.max += Vec3(largest * 0.5f);
        return box;
    };
    if (!gameObject) return make();
    return bounds.Get(gameObject->GetTransform()->Version(), {revision, endSizeScale}, make);
}
}  // namespace Engine
