/*
 * Steps a set of particles and turns the live ones into quads. Simulate ages, moves and compacts
 * the existing particles, then walks the emission clock through the step, one slice per cycle
 * touched. Rate and bursts reach Born through EmitShaped and Spawn; EmitAt goes to Born directly.
 * Newborns arrive already aged to the step's end, so emission has to follow the motion pass or
 * they would move twice. One generator serves every draw, so the order of draws is part of a
 * repeatable result.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 ApplyPoint(const Mat3& m, Vec2 p) {
    Vec3 r = m * Vec3(p, 1.f);
    return {r.x, r.y};
}

// The third component of 0 leaves out the matrix's translation, which ApplyPoint's 1 lets in.
Vec2 ApplyVector(const Mat3& m, Vec2 v) {
    Vec3 r = m * Vec3(v, 0.f);
    return {r.x, r.y};
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings s, std::uint64_t seed)
    : settings(std::move(s)), random(seed) {}

// Rewinds the clock but not the generator, so a second Play goes on with new random values unless
// Reseed is called.
void ParticleEmitter::Play() {
    playing = true;
    emitting = true;
    time = 0.f;
    rateCarry = 0.f;
    delayLeft = settings.startDelay;
    cycleStarting = true;
}

void ParticleEmitter::Stop(StopBehavior behavior) {
    playing = false;
    emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) Clear();
}

void ParticleEmitter::Clear() {
    particles.clear();
}

void ParticleEmitter::Simulate(float seconds, const Mat3& emitterToWorld) {
    if (seconds < 0.f) seconds = 0.f;
    // Gravity is given in the world's axes; a local simulation needs it in the emitter's.
    Vec2 gravity = settings.gravity;
    // With an emitter scaled by 2, a world gravity of -10 becomes -5 here, and the same matrix
    // maps it back to -10. A matrix squashed flat has no inverse, so gravity then stays as given.
    if (settings.space == SimulationSpace::Local && gravity != Vec2(0.f)) {
        glm::mat2 linear{Vec2(emitterToWorld[0]), Vec2(emitterToWorld[1])};
        if (std::abs(glm::determinant(linear)) > 1e-12f) gravity = glm::inverse(linear) * gravity;
    }
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 stops a long step from reversing
    // the motion.
    float damping = std::max(0.f, 1.f - settings.drag * seconds);
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The age is already advanced but the motion is not, so the callback sees the position
            // from the end of the previous step.
            if (onDeath) onDeath(p);
            continue;
        }
        p.velocity = (p.velocity + gravity * seconds) * damping;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        // Survivors slide down over the dead in one pass and keep their order, oldest first, which
        // BuildTriangles relies on for drawing.
        if (kept != i) particles[kept] = p;
        ++kept;
    }
    particles.resize(kept);

    if (!emitting) return;
    float step = seconds;
    if (delayLeft > 0.f) {
        delayLeft -= step;
        if (delayLeft > 0.f) return;
        // The overshoot becomes emission time: a delay of 0.3 s met by a step of 0.5 s leaves 0.2
        // s to emit in.
        step = -delayLeft;
        delayLeft = 0.f;
    }
    if (cycleStarting) {
        cycleStarting = false;
        EmitBursts(-1.f, 0.f, step, emitterToWorld);  // bursts at time 0 go out as the cycle starts
    }
    // Newborns are aged by the part of the step after their birth, so a burst at 0 seen by a step of
    // 0.1 s is 0.1 s old at its end whatever the frame rate.
    float duration = std::max(settings.duration, 1e-4f);
    // Each pass covers the time up to the step's or the cycle's end. With duration 1, time 0.9 and
    // a step of 0.3, the first pass takes 0.1, the cycle restarts, and the second takes the
    // remaining 0.2.
    while (step > 0.f && emitting) {
        float until = std::min(time + step, duration);
        float slice = until - time;
        // Without this exit the whole step would be left over again and the loop would never end.
        if (slice <= 0.f && time < duration) break;  // a step too small to move the clock
        float rest = step - slice;
        float rate = settings.rateOverTime;
        float carried = rateCarry;
        rateCarry += rate * slice;
        int count = static_cast<int>(rateCarry + 1e-4f);  // sums of small steps fall a hair short
        rateCarry -= static_cast<float>(count);
        for (int k = 0; k < count; ++k) {
            // Particle k is born when the carried sum reaches k + 1. At rate 10 with 0.5 carried,
            // a slice of 0.1 s makes one particle, 0.05 s in, and carries 0.5 on. The clamp
            // absorbs the tolerance used in the count.
            float bornAt = std::clamp(time + (static_cast<float>(k) + 1.f - carried) / rate, time, until);
            EmitShaped(1, emitterToWorld, until - bornAt + rest);
        }
        EmitBursts(time, until, rest, emitterToWorld);
        step = rest;
        time = until;
        if (time >= duration) {
            if (settings.looping) {
                time = 0.f;
                // The window above starts after `time`, so bursts at 0 need this call of their own
                // in each new cycle.
                EmitBursts(-1.f, 0.f, step, emitterToWorld);
            } else {
                emitting = false;
            }
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

void ParticleEmitter::EmitBursts(float from, float to, float ageAtTo, const Mat3& emitterToWorld) {
    // Bursts due in (from, to]; a burst at 0 goes out when a cycle starts, as (-1, 0].
    for (const auto& b : settings.bursts) {
        int cycles = b.cycles <= 0 ? std::numeric_limits<int>::max() : b.cycles;
        float interval = std::max(b.interval, 1e-4f);
        // Skips straight to the first repeat after `from`. For a burst at 0 every 0.5 s and the
        // window (0.4, 1.1], it starts at repeat 1, fires at 0.5 and 1.0, and stops at 1.5.
        // Rounding can land one too early, hence the check against `from` below.
        int first = b.time > from ? 0 : static_cast<int>(std::floor((from - b.time) / interval)) + 1;
        for (int c = std::max(first, 0); c < cycles; ++c) {
            float at = b.time + static_cast<float>(c) * interval;
            if (at > to) break;
            if (at <= from) continue;
            if (b.probability < 1.f && !random.Chance(b.probability)) continue;
            int lo = std::min(b.minCount, b.maxCount), hi = std::max(b.minCount, b.maxCount);
            EmitShaped(lo == hi ? lo : random.Range(lo, hi + 1), emitterToWorld, to - at + ageAtTo);
        }
    }
}

void ParticleEmitter::Emit(int count, const Mat3& emitterToWorld) {
    EmitShaped(count, emitterToWorld, 0.f);
}

void ParticleEmitter::EmitShaped(int count, const Mat3& emitterToWorld, float age) {
    const ParticleShape& shape = settings.shape;
    for (int i = 0; i < count; ++i) {
        // Checked before each particle: what does not fit is dropped, not put off. A negative
        // limit counts as 0 instead of wrapping to a huge unsigned number.
        if (particles.size() >= static_cast<size_t>(std::max(settings.maxParticles, 0))) return;
        Vec2 position{0.f}, direction{0.f, 1.f};
        switch (shape.type) {
            case ParticleShapeType::Point: {
                float a = random.Range(0.f, shape.arc);
                direction = Rotate({1.f, 0.f}, a);
                break;
            }
            case ParticleShapeType::Circle: {
                float a = random.Range(0.f, shape.arc);
                direction = Rotate({1.f, 0.f}, a);
                // The square root spreads particles evenly over the area: a draw of 0.25 gives
                // half the radius, and that inner circle holds a quarter of the disc.
                float r = shape.emitFromEdge ? shape.radius : shape.radius * std::sqrt(random.Value());
                position = direction * r;
                break;
            }
            case ParticleShapeType::Cone: {
                position = {random.Range(-shape.radius, shape.radius), 0.f};
                direction = Rotate({0.f, 1.f}, random.Range(-shape.angle, shape.angle));
                break;
            }
            case ParticleShapeType::Box: {
                position = {random.Range(-0.5f, 0.5f) * shape.boxSize.x,
                            random.Range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
            }
        }
        Spawn(shape.offset + Rotate(position, shape.rotation), Rotate(direction, shape.rotation),
              emitterToWorld, age);
    }
}

void ParticleEmitter::Spawn(Vec2 localPosition, Vec2 localDirection, const Mat3& emitterToWorld, float age) {
    Particle p;
    p.position = localPosition;
    Vec2 direction = localDirection;
    if (settings.space == SimulationSpace::World) {
        p.position = ApplyPoint(emitterToWorld, localPosition);
        // Normalizing keeps the emitter's scale out of the start speed; the scale still acts on
        // the position.
        direction = SafeNormalize(ApplyVector(emitterToWorld, localDirection));
    }
    p.lifetime = settings.startLifetime.Pick(random);
    p.velocity = direction * settings.startSpeed.Pick(random);
    p.startSize = settings.startSize.Pick(random);
    p.rotation = settings.startRotation.Pick(random);
    p.angularVelocity = settings.angularVelocity.Pick(random);
    p.startColor = settings.startColor == settings.startColorMax
                       ? settings.startColor
                       : Lerp(settings.startColor, settings.startColorMax, random.Value());
    p.age = age;
    // Catches up in a straight line at the start velocity; gravity and drag act from the next step
    // on.
    p.position += p.velocity * age;
    p.rotation += p.angularVelocity * age;
    Born(p);
}

// Ignores the shape and takes no transform, as the position is already in simulation space.
void ParticleEmitter::EmitAt(Vec2 position, int count) {
    for (int i = 0; i < count; ++i) {
        if (particles.size() >= static_cast<size_t>(std::max(settings.maxParticles, 0))) return;
        Particle p;
        p.position = position;
        p.lifetime = settings.startLifetime.Pick(random);
        p.velocity = Rotate({1.f, 0.f}, random.Range(0.f, 360.f)) * settings.startSpeed.Pick(random);
        p.startSize = settings.startSize.Pick(random);
        p.rotation = settings.startRotation.Pick(random);
        p.angularVelocity = settings.angularVelocity.Pick(random);
        p.startColor = Lerp(settings.startColor, settings.startColorMax, random.Value());
        Born(p);
    }
}

void ParticleEmitter::Born(Particle p) {
    // Such a particle triggers neither onBirth nor onDeath and takes no room under the limit.
    if (p.age >= p.lifetime) return;  // born and gone within the step
    particles.push_back(p);
    // The callback gets this function's own copy, so its reference holds even if it emits more and
    // the vector reallocates.
    if (onBirth) onBirth(p);
}

void ParticleEmitter::BuildTriangles(TriangleList& out, const Mat3& transform) const {
    for (const Particle& p : particles) {
        float t = p.NormalizedAge();
        float size =
            p.startSize * (settings.sizeOverLifetime.Empty() ? 1.f : settings.sizeOverLifetime.Evaluate(t));
        Color color = Multiply(p.startColor, settings.colorOverLifetime.Evaluate(t));
        if (size <= 0.f || color.a <= 0.f) continue;
        float h = size * 0.5f;
        Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        // Turns each corner about the particle's centre before moving it into place, then applies
        // the transform, so the quad follows its scale and rotation too.
        for (auto& c : corners) c = ApplyPoint(transform, p.position + Rotate(c, p.rotation));
        out.AddQuad(settings.picture, settings.blend, corners, color);
    }
}

}  // namespace engine
