#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

/// What a particle system does with its object once it has stopped and its last particle is gone.
enum class StopAction : std::uint8_t {
    None,
    Disable,   ///< Deactivates the object.
    Destroy,   ///< Destroys the object.
    Callback,  ///< Only raises Stopped (which every action raises first).
};

enum class SubEmitterTrigger : std::uint8_t {
    Birth,  ///< When a particle of this system is born, at its position.
    Death,  ///< When one dies, where it was.
};

/// Another system fed by this one's particles: it emits `emitCount` at their positions. Give it a
/// world-space simulation and no emission of its own (rate 0, no bursts).
struct SubEmitter {
    Handle<class ParticleSystem> system;
    SubEmitterTrigger trigger = SubEmitterTrigger::Death;
    int emitCount = 1;
};

struct ParticleSystemSettings {
    bool playOnAwake = true;
    StopAction stopAction = StopAction::None;
    bool unscaledTime = false;  ///< Simulates on real time (menus, pauses).
    /// Seeds the system's generator on each Play, so a replay repeats exactly; 0 takes a seed from the
    /// engine's Random once, at creation (repeatable for the engine's seed).
    std::uint64_t seed = 0;
};

/// A particle effect on its object: the object's transform is the emitter's. Simulated each frame
/// (OnUpdate) on game time or real time; its triangle list (quads in the object's local space) is rebuilt
/// after each step for a TriangleListRenderer on the same object, or a TriangleListGraphic when the
/// object is an interface element (use the local space there: the graphic scales the effect's world
/// units to canvas units).
///
/// Play, Stop and Clear act on the systems of the child objects too unless told otherwise, and
/// IsAlive asks them as well, so one object can hold a layered effect.
///
/// A looping system whose renderer no camera has in sight (Renderable::InSight) is not simulated.
class ParticleSystem final : public Component, public TriangleListSource {
public:
    using Settings = ParticleSystemSettings;

    explicit ParticleSystem(ParticleSettings particles = {}, Settings settings = {});

    [[nodiscard]] ParticleEmitter& Emitter() { return emitter; }
    [[nodiscard]] const ParticleEmitter& Emitter() const { return emitter; }
    [[nodiscard]] ParticleSettings& Particles() { return emitter.settings; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    /// Makes `count` particles now.
    void Emit(int count);

    [[nodiscard]] bool IsPlaying() const { return emitter.IsPlaying(); }
    [[nodiscard]] bool IsEmitting() const { return emitter.IsEmitting(); }
    /// Emitting or with particles left, here or (withChildren) in a child's system or a sub-emitter.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] size_t ParticleCount() const { return emitter.ParticleCount(); }

    void AddSubEmitter(ParticleSystem& system, SubEmitterTrigger trigger, int emitCount = 1);
    [[nodiscard]] std::vector<SubEmitter>& SubEmitters() { return subEmitters; }

    /// Advances by `seconds` and rebuilds the triangle list (OnUpdate does it with the frame's time).
    void Simulate(float seconds);

    /// Quads in the object's local space, from the last step (made when first asked for after it, so a
    /// system nobody draws costs only its simulation).
    [[nodiscard]] const TriangleList& GetTriangles() const override;
    [[nodiscard]] std::uint64_t TrianglesVersion() const override { return trianglesVersion; }
    /// The same in world space, by the object's current transform.
    [[nodiscard]] TriangleList WorldTriangles() const;

    /// Raised once each time the system has stopped and its last particle is gone, before the stop action.
    Signal<ParticleSystem&> Stopped;

    Settings settings;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<ParticleSystem*> ChildSystems() const;
    void Feed(SubEmitterTrigger trigger, const Particle& particle);
    void RebuildTriangles();
    void CheckStopped();
    /// Whether the renderer on its object (if any) is out of every camera's sight.
    bool Unseen();

    ParticleEmitter emitter;
    std::vector<SubEmitter> subEmitters;
    mutable TriangleList triangles;
    mutable bool trianglesStale = false;
    std::uint64_t trianglesVersion = 0;
    bool awaitingStop = false;
    Handle<class Renderable> drawnBy;  ///< The renderer on its object, found at the first update.
    bool rendererLooked = false;
};

}  // namespace engine
