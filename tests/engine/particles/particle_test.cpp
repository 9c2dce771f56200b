/*
 * Tests particles on two levels. The first tests drive a ParticleEmitter directly with Simulate
 * and Emit, where time and seed are given by hand and counts, positions and quads can be worked
 * out exactly. The later ones run a ParticleSystem component inside an engine, advanced frame by
 * frame, to check stop actions, sub-emitters, visibility, time scale and seeding. Both start from
 * settings that emit nothing by themselves, so whatever appears comes from what the test has
 * added.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/engine.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/skeleton/triangle_list_renderer.h"

namespace engine {
namespace {

// A base with no emission, no motion and a lifetime longer than the tests run, so that a particle
// count changes only through what a test sets.
ParticleSettings Still() {
    ParticleSettings s;
    s.startSpeed = 0.f;
    s.startLifetime = 100.f;
    s.rateOverTime = 0.f;
    s.shape.type = ParticleShapeType::Point;
    return s;
}

void Step(ParticleEmitter& e, float seconds, float step = 0.02f, const Mat3& at = Mat3(1.f)) {
    // The small margin keeps rounding in the summed steps from adding one more: 1 s in steps of
    // 0.02 is meant to be 50 calls, not 51.
    for (float t = 0.f; t < seconds - 1e-4f; t += step) e.Simulate(step, at);
}

TEST(ParticleEmission, RatesAndBurstsMakeTheExpectedCounts) {
    auto s = Still();
    s.rateOverTime = 10.f;
    ParticleEmitter rate(s);
    rate.Play();
    Step(rate, 1.f);
    EXPECT_EQ(rate.ParticleCount(), 10u);

    s.rateOverTime = 0.f;
    s.duration = 1.f;
    // The second burst fires at 0.5, 0.6 and 0.7 s with two particles each. Nothing dies in that
    // time, so the counts below are running totals: 5, then 5 + 2 = 7, then 5 + 6 = 11, and 16
    // once the loop has repeated the first burst.
    s.bursts = {{.time = 0.f, .minCount = 5, .maxCount = 5},
                {.time = 0.5f, .minCount = 2, .maxCount = 2, .cycles = 3, .interval = 0.1f}};
    ParticleEmitter bursts(s);
    bursts.Play();
    bursts.Simulate(0.01f);
    EXPECT_EQ(bursts.ParticleCount(), 5u);
    Step(bursts, 0.55f, 0.01f);  // to 0.56: the first repeat of the second burst
    EXPECT_EQ(bursts.ParticleCount(), 7u);
    Step(bursts, 0.2f, 0.01f);  // to 0.76: all three repeats
    EXPECT_EQ(bursts.ParticleCount(), 11u);
    Step(bursts, 0.3f, 0.01f);  // past 1 s: the loop starts again with its first burst
    EXPECT_EQ(bursts.ParticleCount(), 16u);

    // A range and maxParticles.
    s.bursts = {{.time = 0.f, .minCount = 3, .maxCount = 6}};
    s.maxParticles = 20;
    ParticleEmitter capped(s);
    capped.Play();
    Step(capped, 10.f, 0.05f);
    EXPECT_EQ(capped.ParticleCount(), 20u);
}

TEST(ParticleEmission, LifetimesEndAndTheSystemDies) {
    auto s = Still();
    s.looping = false;
    s.duration = 1.f;
    s.startLifetime = {0.4f, 0.6f};
    s.bursts = {{.time = 0.f, .minCount = 8, .maxCount = 8}};
    int deaths = 0;
    // The fixed seed settles the eight lifetimes, so the check at 0.5 s, where some but not all
    // must be gone, gives the same result on every run.
    ParticleEmitter e(s, 7);
    e.onDeath = [&](const Particle&) { ++deaths; };
    e.Play();
    e.Simulate(0.3f);
    EXPECT_EQ(e.ParticleCount(), 8u);
    e.Simulate(0.2f);  // 0.5 s: some have lived out
    EXPECT_LT(e.ParticleCount(), 8u);
    EXPECT_GT(e.ParticleCount(), 0u);
    // The longest lifetime is 0.6 s and the cycle lasts 1 s. Both must be over before the emitter
    // stops counting as alive.
    e.Simulate(0.55f);  // 1.05 s: every particle has lived out, the cycle is over
    EXPECT_EQ(deaths, 8);
    EXPECT_FALSE(e.IsAlive());
    EXPECT_FALSE(e.IsPlaying());

    // Stopping keeps what lives unless asked to clear; a start delay holds the first burst.
    s.looping = true;
    s.startLifetime = 5.f;
    s.startDelay = 0.5f;
    ParticleEmitter d(s);
    d.Play();
    // 0.4 s is still within the delay of 0.5 s; the next step reaches 0.6 s and releases the burst
    // of 8 left in the settings from above.
    d.Simulate(0.4f);
    EXPECT_EQ(d.ParticleCount(), 0u);
    d.Simulate(0.2f);
    EXPECT_EQ(d.ParticleCount(), 8u);
    d.Stop();
    // Stopping ends the emission, but the particles already out keep the emitter alive until they
    // are cleared.
    EXPECT_TRUE(d.IsAlive());
    d.Stop(StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(d.IsAlive());
}

TEST(ParticleEmission, ShapesSpacesMotionAndQuads) {
    auto s = Still();
    s.shape = {.type = ParticleShapeType::Circle, .radius = 2.f, .emitFromEdge = true};
    s.startSpeed = 1.f;
    ParticleEmitter circle(s, 3);
    // Emit makes particles at once, without Play and without any time passing, so they are still
    // at their starting points.
    circle.Emit(50);
    for (const Particle& p : circle.Particles()) {
        EXPECT_NEAR(glm::length(p.position), 2.f, 1e-4f);
        // The speed is 1, so the velocity is a unit vector and the product is 1 only when it
        // points straight away from the centre.
        EXPECT_NEAR(glm::dot(glm::normalize(p.position), p.velocity), 1.f, 1e-4f);  // outward
    }
    s.shape = {.type = ParticleShapeType::Cone, .radius = 0.5f, .angle = 20.f, .rotation = -90.f};
    ParticleEmitter cone(s, 3);
    cone.Emit(50);
    for (const Particle& p : cone.Particles()) {
        EXPECT_NEAR(p.position.x, 0.f, 1e-5f);  // the base turned to stand along y
        EXPECT_LE(std::abs(p.position.y), 0.5f + 1e-5f);
        // With speed 1 the x part of the velocity is the cosine of the angle to the x axis, at
        // least about 0.94 for 20 degrees.
        EXPECT_GT(p.velocity.x, std::cos(20.f * Deg2Rad) - 1e-4f);  // within 20 degrees of +x
    }
    s.shape = {.type = ParticleShapeType::Box, .boxSize = {4.f, 1.f}};
    ParticleEmitter box(s, 3);
    box.Emit(50);
    for (const Particle& p : box.Particles())
        EXPECT_TRUE(Rect::FromCenter({0.f, 0.f}, {4.f, 1.f}).Contains(p.position));

    // Gravity (in world axes) bends the path; world space places newborns by the emitter's transform.
    s.shape = {.type = ParticleShapeType::Box, .boxSize = {0.f, 0.f}};
    s.startSpeed = 0.f;
    s.gravity = {0.f, -10.f};
    s.space = SimulationSpace::World;
    Mat3 at(1.f);
    // The third column holds the translation, which puts the emitter at (5, 1).
    at[2] = Vec3(5.f, 1.f, 1.f);
    ParticleEmitter falling(s, 3);
    falling.Emit(1, at);
    EXPECT_EQ(falling.Particles()[0].position, Vec2(5.f, 1.f));
    Step(falling, 1.f, 0.01f, at);
    EXPECT_NEAR(falling.Particles()[0].velocity.y, -10.f, 1e-3f);
    // Falling for 1 s at 10 covers 0.5 * 10 * 1 = 5. Steps of 0.01 s differ from that by about
    // 0.05, which the tolerance allows for.
    EXPECT_NEAR(falling.Particles()[0].position.y, 1.f - 5.f, 0.06f);

    // Size and colour over life shape the quads.
    s.gravity = {0.f, 0.f};
    s.startLifetime = 2.f;
    s.startSize = 2.f;
    s.sizeOverLifetime = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    s.colorOverLifetime = ColorGradient::FadeOut(Color::Hex(0xff0000ff));
    s.picture = "effects/spark";
    ParticleEmitter fading(s, 3);
    fading.Emit(1);
    // 1 s of a 2 s lifetime is the halfway point: the size curve gives 0.5, so the quad is 2 * 0.5
    // = 1 wide, and the colour has faded to an alpha of 0.5.
    fading.Simulate(1.f);
    TriangleList list;
    fading.BuildTriangles(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.Pictures(), (std::vector<std::string>{"effects/spark"}));
    // Vertices 0 and 2 are opposite corners, so their difference in x is the quad's width.
    EXPECT_NEAR(list.vertices[2].position.x - list.vertices[0].position.x, 1.f, 1e-5f);
    EXPECT_NEAR(list.vertices[0].color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(list.vertices[0].color.g, 0.f);
}

TEST(ParticleEmission, TheSameSeedAndStepsRepeatExactly) {
    ParticleSettings s;
    s.startSpeed = {1.f, 4.f};
    s.startSize = {0.2f, 0.8f};
    s.startLifetime = {0.5f, 2.f};
    // The random count and the chance of a burst draw on the generator as well, so the comparison
    // covers how many particles there are and not just where they start.
    s.bursts = {
        {.time = 0.2f, .minCount = 3, .maxCount = 9, .cycles = 0, .interval = 0.3f, .probability = 0.5f}};
    auto run = [&](std::uint64_t seed) {
        ParticleEmitter e(s, seed);
        e.Play();
        Step(e, 3.f, 1.f / 60.f);
        // Copied out, because the emitter that owns the particles ends with the lambda.
        return std::vector<Particle>(e.Particles().begin(), e.Particles().end());
    };
    auto a = run(42), b = run(42), c = run(43);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
    // A different count is proof enough; otherwise one differing position will do.
    bool differs = a.size() != c.size();
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].position != c[i].position;
    EXPECT_TRUE(differs);
}

struct ParticleSystemFixture : testing::Test {
    SimulatedClock clock;
    // Held by pointer so that a test can replace the engine with one of another seed.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(clock);
    // Asked for anew on each call, so it stays right after the engine has been replaced.
    Scene& scene() { return engine->GetWorld().ActiveScene(); }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            engine->RunFrame(seconds);
        }
    }
    // A one-shot effect: four particles at the start, a cycle of 0.2 s and lifetimes of 0.3 s, so
    // it is completely over after 0.3 s.
    static ParticleSettings Puff() {
        auto s = Still();
        s.looping = false;
        s.duration = 0.2f;
        s.startLifetime = 0.3f;
        s.bursts = {{.time = 0.f, .minCount = 4, .maxCount = 4}};
        return s;
    }
};

TEST_F(ParticleSystemFixture, StopActionsRunWhenTheLastParticleIsGone) {
    struct Case {
        StopAction action;
        bool activeAfter;
        bool destroyedAfter;
    };
    for (Case c : {Case{StopAction::None, true, false}, Case{StopAction::Callback, true, false},
                   Case{StopAction::Disable, false, false}, Case{StopAction::Destroy, true, true}}) {
        Object& o = scene().CreateObject("puff");
        auto& system = o.Add<ParticleSystem>(Puff(), ParticleSystem::Settings{.stopAction = c.action});
        // Becomes empty when the object is destroyed, which a plain reference could not show.
        Handle<Object> handle = o;
        int stopped = 0;
        system.Stopped.Connect([&](ParticleSystem&) { ++stopped; });
        // 0.1 s, while all four are alive. The 15 frames further down bring it to 0.4 s, past the
        // end of the effect.
        Frames(5);
        EXPECT_EQ(system.ParticleCount(), 4u);
        EXPECT_TRUE(system.IsAlive());
        Frames(15);
        // The signal fires once whatever the action is, not just for Callback.
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(static_cast<bool>(handle), !c.destroyedAfter);
        // After StopAction::Destroy both references are dangling, so they may be used only while
        // the handle still holds.
        if (handle) {
            EXPECT_EQ(o.ActiveSelf(), c.activeAfter);
            EXPECT_FALSE(system.IsAlive());
            o.Destroy();
        }
        // Lets the destruction finish before the next case creates its object, and while the
        // counter that the signal's callback refers to still exists.
        Frames(1);
    }
}

TEST_F(ParticleSystemFixture, ChildrenAndSubEmittersPlayAndCountAsAlive) {
    Object& root = scene().CreateObject("blast");
    auto& main = root.Add<ParticleSystem>(Puff(), ParticleSystem::Settings{.playOnAwake = false});
    auto sparks = Still();
    sparks.space = SimulationSpace::World;
    sparks.startLifetime = 1.f;
    sparks.startSpeed = 2.f;
    auto& sub = root.CreateChild("sparks").Add<ParticleSystem>(
        sparks, ParticleSystem::Settings{.playOnAwake = false});
    // Three sparks for each death: four particles make 4 * 3 = 12. The sub-emitter has no emission
    // of its own, so these are the only ones it has.
    main.AddSubEmitter(sub, SubEmitterTrigger::Death, 3);
    root.SetPosition(Vec2(4.f, 0.f));
    EXPECT_FALSE(main.IsAlive());
    main.Play();
    // Playing the parent started the child too.
    EXPECT_TRUE(sub.IsPlaying());
    Frames(20);  // the puff's four die at 0.3 s, each leaving three sparks where it was
    EXPECT_EQ(main.ParticleCount(), 0u);
    EXPECT_EQ(sub.ParticleCount(), 12u);
    // The sparks keep the parent alive although its own particles are gone; passing false asks
    // about the parent alone.
    EXPECT_TRUE(main.IsAlive());
    EXPECT_FALSE(main.IsAlive(false));
    TriangleList world = sub.WorldTriangles();
    ASSERT_FALSE(world.vertices.empty());
    // The mean of two opposite corners is the quad's centre. The sparks were born at x = 4 and
    // have flown at speed 2 for at most about 0.1 s, so they are within 0.2 of it.
    EXPECT_NEAR((world.vertices[0].position.x + world.vertices[2].position.x) * 0.5f, 4.f,
                2.f * 0.1f + 1e-3f);
    // The first argument includes the children, without which the sparks would go on living.
    main.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(main.IsAlive());
}

TEST_F(ParticleSystemFixture, ALoopingEffectOutOfSightWaitsAndAOneShotPlaysOut) {
    engine->GetRenderer().SetTargetSize(1920, 1080);
    scene().CreateObject("camera").Add<Camera>(Camera::Settings{.orthographicSize = 5.f});
    auto fountain = Still();
    fountain.rateOverTime = 10.f;
    auto make = [&](const char* name, Vec2 at, const ParticleSettings& settings) -> ParticleSystem& {
        Object& o = scene().CreateObject(name);
        o.SetPosition(at);
        auto& system = o.Add<ParticleSystem>(settings);
        o.Add<TriangleListRenderer>();
        return system;
    };
    // Not far beyond the edge of the view, yet still treated as in sight. The far one, at x = 80,
    // is not.
    ParticleSystem& near = make("near", {20.f, 0.f}, fountain);
    ParticleSystem& far = make("far", {80.f, 0.f}, fountain);
    ParticleSystem& puff = make("puff", {80.f, 0.f}, Puff());
    Frames(50);  // a second
    EXPECT_NEAR(static_cast<double>(near.ParticleCount()), 10.0, 1.0);
    EXPECT_LE(far.ParticleCount(), 2u) << "it waits from its first particles on";
    EXPECT_FALSE(puff.IsAlive()) << "a one-shot effect ends unseen too";

    // Brought within sight, it takes up where it stopped.
    size_t before = far.ParticleCount();
    far.GetObject().SetPosition(Vec2(-20.f, 0.f));
    Frames(50);
    // 10 more for the second in sight and none for the second it waited: catching up would have
    // added about 20.
    EXPECT_NEAR(static_cast<double>(far.ParticleCount()), static_cast<double>(before) + 10.0, 1.5);
}

TEST_F(ParticleSystemFixture, ScaledOrUnscaledTimeAndSeedsFromTheEngine) {
    auto s = Still();
    s.rateOverTime = 50.f;
    Object& o = scene().CreateObject("a");
    auto& scaled = o.Add<ParticleSystem>(s);
    auto& unscaled =
        scene().CreateObject("b").Add<ParticleSystem>(s, ParticleSystem::Settings{.unscaledTime = true});
    engine->SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(scaled.ParticleCount(), 0u);
    // 10 frames of 0.02 s are 0.2 s, and at 50 a second that makes 10 particles, untouched by the
    // time scale of 0.
    EXPECT_EQ(unscaled.ParticleCount(), 10u);

    // Two engines of one seed give the same particles.
    auto positions = [&](std::uint64_t seed) {
        // Shuts the old engine down before the new one is made. References to its objects, such as
        // those above, end here.
        engine.reset();
        engine = std::make_unique<Engine>(clock, EngineSettings{.seed = seed});
        ParticleSettings p;
        p.startSpeed = {1.f, 3.f};
        // No seed is given to the system, so any difference between runs can come only from the
        // engine's seed.
        auto& system = scene().CreateObject("fx").Add<ParticleSystem>(p);
        Frames(30);
        std::vector<Vec2> out;
        for (const Particle& q : system.Emitter().Particles()) out.push_back(q.position);
        return out;
    };
    auto first = positions(9);
    EXPECT_EQ(first, positions(9));
    EXPECT_NE(first, positions(10));
}

}  // namespace
}  // namespace engine
