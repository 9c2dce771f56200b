#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Vec2 ApplyPoint(const Mat3& m, Vec2 p) {
    Vec3 r = m * Vec3(p, 1.f);
    return {r.x, r.y};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings particles, Settings s)
    : settings(s), emitter(std::move(particles), s.seed == 0 ? 1 : s.seed) {
    emitter.onBirth = [this](const Particle& p) { Feed(SubEmitterTrigger::Birth, p); };
    emitter.onDeath = [this](const Particle& p) { Feed(SubEmitterTrigger::Death, p); };
}

void ParticleSystem::OnCreate() {
    if (settings.seed == 0) emitter.Reseed(GetEngine().GetRandom().Next());
    if (settings.playOnAwake) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* s : GetObject().GetAllInChildren<ParticleSystem>(true))
        if (s != this) out.push_back(s);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    if (settings.seed != 0) emitter.Reseed(settings.seed);
    emitter.Play();
    awaitingStop = true;
    if (withChildren)
        for (ParticleSystem* s : ChildSystems()) s->Play(false);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    emitter.Stop(behavior);
    if (withChildren)
        for (ParticleSystem* s : ChildSystems()) s->Stop(false, behavior);
    RebuildTriangles();
}

void ParticleSystem::Clear(bool withChildren) {
    emitter.Clear();
    if (withChildren)
        for (ParticleSystem* s : ChildSystems()) s->Clear(false);
    RebuildTriangles();
}

void ParticleSystem::Emit(int count) {
    emitter.Emit(count, GetObject().LocalToWorld());
    awaitingStop = true;
    RebuildTriangles();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitter.IsAlive()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* s : ChildSystems())
        if (s->IsAlive(false)) return true;
    for (const auto& sub : subEmitters)
        if (ParticleSystem* s = sub.system.Get(); s && s != this && s->emitter.IsAlive()) return true;
    return false;
}

void ParticleSystem::AddSubEmitter(ParticleSystem& system, SubEmitterTrigger trigger, int emitCount) {
    if (&system == this) throw std::invalid_argument("a particle system cannot feed itself");
    subEmitters.push_back({&system, trigger, emitCount});
}

void ParticleSystem::Feed(SubEmitterTrigger trigger, const Particle& particle) {
    if (subEmitters.empty()) return;
    Vec2 world = particle.position;
    if (emitter.settings.space == SimulationSpace::Local)
        world = ApplyPoint(GetObject().LocalToWorld(), world);
    for (const auto& sub : subEmitters) {
        ParticleSystem* s = sub.system.Get();
        if (!s || sub.trigger != trigger) continue;
        Vec2 at = world;
        if (s->emitter.settings.space == SimulationSpace::Local)
            at = ApplyPoint(s->GetObject().WorldToLocal(), world);
        s->emitter.EmitAt(at, sub.emitCount);
        s->awaitingStop = true;
    }
}

void ParticleSystem::Simulate(float seconds) {
    emitter.Simulate(seconds, GetObject().LocalToWorld());
    RebuildTriangles();
    CheckStopped();
}

void ParticleSystem::RebuildTriangles() {
    ++trianglesVersion;
    trianglesStale = true;
}

const TriangleList& ParticleSystem::GetTriangles() const {
    if (!trianglesStale) return triangles;
    trianglesStale = false;
    triangles.Clear();
    if (emitter.settings.space == SimulationSpace::World)
        emitter.BuildTriangles(triangles, GetObject().WorldToLocal());
    else
        emitter.BuildTriangles(triangles);
    return triangles;
}

TriangleList ParticleSystem::WorldTriangles() const {
    TriangleList out;
    if (emitter.settings.space == SimulationSpace::World)
        emitter.BuildTriangles(out);
    else
        emitter.BuildTriangles(out, GetObject().LocalToWorld());
    return out;
}

void ParticleSystem::CheckStopped() {
    if (!awaitingStop || IsAlive(true)) return;
    awaitingStop = false;
    Stopped.Raise(*this);
    switch (settings.stopAction) {
        case StopAction::Disable:
            GetObject().SetActive(false);
            break;
        case StopAction::Destroy:
            GetObject().Destroy();
            break;
        case StopAction::None:
        case StopAction::Callback:
            break;
    }
}

bool ParticleSystem::Unseen() {
    if (!rendererLooked) {
        rendererLooked = true;
        drawnBy = GetObject().Get<Renderable>();
    }
    const Renderable* renderer = drawnBy.Get();
    return renderer && !renderer->InSight();
}

void ParticleSystem::OnUpdate() {
    // One with nothing out, not emitting and no stop left to report has nothing to move, and its
    // (empty) picture stays as it is: most of a level's one-shot effects wait so until played.
    if (!emitter.IsAlive() && !awaitingStop) return;
    // A looping effect (a torch's smoke, a room's dust) that no camera has in sight waits where it is
    // and takes up again once it comes near the screen; a level is full of them. One with no particles
    // out runs on, as its picture, being empty, could never come in sight. A one-shot effect always
    // plays out, so that it ends, and does its stop action, on time.
    if (emitter.settings.looping && emitter.ParticleCount() > 0 && Unseen()) return;
    const Time& time = GetTime();
    Simulate(settings.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
