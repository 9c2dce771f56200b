#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/skeleton/triangle_list.h"

namespace engine {

/// One live particle, in its emitter's simulation space.
struct Particle {
    Vec2 position{0.f};
    Vec2 velocity{0.f};
    float rotation = 0.f;  ///< Degrees.
    float angularVelocity = 0.f;
    float startSize = 1.f;
    Color startColor = Color::White;
    float age = 0.f;  ///< Seconds since birth.
    float lifetime = 1.f;

    [[nodiscard]] float NormalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

enum class StopBehavior : std::uint8_t {
    StopEmitting,          ///< Living particles play out.
    StopEmittingAndClear,  ///< Everything goes at once.
};

/// The simulation of one particle effect, apart from any scene: emission by rate and bursts, the
/// particles' motion and ageing, and their quads. Its own generator, seeded by the caller, makes it
/// repeat exactly for a seed and the same steps.
///
/// The emitter's transform (local to world) is handed to each step: a world-space effect places its
/// newborns with it; a local-space one keeps positions in the emitter's own space.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, std::uint64_t seed = 1);

    ParticleSettings settings;

    /// Starts a cycle of emission from the start (after the start delay). Living particles stay.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every particle (emission goes on if it was on).
    void Clear();
    void Reseed(std::uint64_t seed) { random.Seed(seed); }

    /// Playing: started and not stopped, even while its particles play out after the last cycle.
    [[nodiscard]] bool IsPlaying() const { return playing; }
    /// Still making particles (or waiting to: the start delay).
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// Emitting or with particles alive.
    [[nodiscard]] bool IsAlive() const { return emitting || !particles.empty(); }
    [[nodiscard]] size_t ParticleCount() const { return particles.size(); }
    [[nodiscard]] std::span<const Particle> Particles() const { return particles; }
    /// Seconds into the current cycle.
    [[nodiscard]] float Time() const { return time; }

    /// Advances by `seconds`: ages and moves particles, removes the dead, then emits.
    void Simulate(float seconds, const Mat3& emitterToWorld = Mat3(1.f));
    /// Makes `count` particles now from the shape (whether or not it is playing).
    void Emit(int count, const Mat3& emitterToWorld = Mat3(1.f));
    /// Makes `count` particles at a point of the simulation space, flying in random directions at the
    /// start speed (how sub-emitters are fed).
    void EmitAt(Vec2 position, int count);

    /// Called for each particle born and each one that dies, with its position in simulation space.
    std::function<void(const Particle&)> onBirth, onDeath;

    /// Appends the particles' quads, back (oldest) to front, mapped by `transform` from simulation space.
    void BuildTriangles(TriangleList& out, const Mat3& transform = Mat3(1.f)) const;

private:
    void EmitBursts(float from, float to, float ageAtTo, const Mat3& emitterToWorld);
    void EmitShaped(int count, const Mat3& emitterToWorld, float age);
    void Spawn(Vec2 localPosition, Vec2 localDirection, const Mat3& emitterToWorld, float age);
    void Born(Particle p);

    Random random;
    std::vector<Particle> particles;
    float time = 0.f;
    float delayLeft = 0.f;
    float rateCarry = 0.f;
    bool playing = false;
    bool emitting = false;
    bool cycleStarting = false;
};

}  // namespace engine
