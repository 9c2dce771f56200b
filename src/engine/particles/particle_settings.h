#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/particles/color_gradient.h"
#include "engine/skeleton/triangle_list.h"

namespace engine {

/// A value drawn uniformly from [min, max] for each particle; min == max gives a constant.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    [[nodiscard]] float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

enum class ParticleShapeType : std::uint8_t {
    Point,   ///< From the centre, in every direction (within `arc`).
    Circle,  ///< From inside the circle (or its edge), outward from the centre (within `arc`).
    Cone,    ///< From a base `radius` wide across the shape's direction, within `angle` of it.
    Box,     ///< From inside `boxSize`, along the shape's direction.
};

/// Where newborn particles appear and which way they fly, in the emitter's local space. The shape's
/// direction is up (0, 1) turned by `rotation`.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 0.5f;        ///< World units (circle radius, half the cone's base).
    float angle = 25.f;         ///< Cone: degrees either side of the direction.
    float arc = 360.f;          ///< Point and circle: degrees of the circle used, counter-clockwise from +x.
    Vec2 boxSize{1.f};          ///< World units.
    bool emitFromEdge = false;  ///< Circle: on the rim only.
    float rotation = 0.f;       ///< Degrees.
    Vec2 offset{0.f};
};

/// `count` particles (drawn from [minCount, maxCount]) at `time` seconds into each cycle of the system;
/// with cycles > 1 again every `interval` seconds; cycles 0 repeats for as long as the system emits.
struct ParticleBurst {
    float time = 0.f;
    int minCount = 10;
    int maxCount = 10;
    int cycles = 1;
    float interval = 0.1f;
    float probability = 1.f;  ///< Chance that each repeat happens.
};

enum class SimulationSpace : std::uint8_t {
    Local,  ///< Particles move with the emitter's object.
    World,  ///< Particles stay where they were born when the object moves.
};

/// A particle effect. Units: world units, seconds, degrees. The defaults make a gentle upward fountain
/// of white particles that lives five seconds and loops.
struct ParticleSettings {
    // --- system --------------------------------------------------------------------------------------
    float duration = 5.f;  ///< Seconds of one cycle of emission.
    bool looping = true;
    float startDelay = 0.f;
    int maxParticles = 1000;
    SimulationSpace space = SimulationSpace::Local;

    // --- each particle at birth -----------------------------------------------------------------------
    FloatRange startLifetime{5.f};
    FloatRange startSpeed{5.f};  ///< Units a second along the shape's direction.
    FloatRange startSize{1.f};   ///< Width and height of its quad.
    FloatRange startRotation{0.f};
    FloatRange angularVelocity{0.f};  ///< Degrees a second.
    /// A colour between these two (the same blend for every channel).
    Color startColor = Color::White;
    Color startColorMax = Color::White;

    // --- over its life --------------------------------------------------------------------------------
    /// Units a second squared, in the world's axes (so a turned emitter still drops particles down).
    Vec2 gravity{0.f};
    /// Fraction of speed lost per second (0 none, 1 a strong damping).
    float drag = 0.f;
    /// Multiplies the start size over the life, 0 to 1; no keys: 1.
    Curve sizeOverLifetime;
    /// Multiplies the start colour over the life; no keys: white.
    ColorGradient colorOverLifetime;

    // --- emission -------------------------------------------------------------------------------------
    float rateOverTime = 10.f;  ///< Particles a second while emitting.
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // --- drawing --------------------------------------------------------------------------------------
    std::string picture = "effects/particle";
    DrawBlend blend = DrawBlend::Normal;
};

}  // namespace engine
