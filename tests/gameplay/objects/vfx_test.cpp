/*
 * Runs the gameplay effect components inside an engine::Engine whose clock is moved by hand, and
 * checks what they do to particles, pools, skeletons, materials and lines. A test builds objects
 * in the active scene, adds the component it is about, and steps time with Frame or RunUntil,
 * since several results show only once a frame has run. Logged errors are gathered in one list on
 * the fixture, and tests use it both to demand a message and to demand silence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/art_library.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/effects/destruct_on_finish_particle.h"
#include "gameplay/objects/effects/line_texture_renderer.h"
#include "gameplay/objects/effects/outline_shader_adapter.h"
#include "gameplay/objects/effects/pooled_vfx.h"
#include "gameplay/objects/effects/spine_transparency.h"
#include "gameplay/objects/effects/triggered_vfx.h"
#include "gameplay/objects/pools/object_pool_provider.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro {
namespace {

using Cleanup::ClearBehavior;
using Cleanup::DestructOnFinishParticle;
using engine::Vec2;

// Declaration order matters: the engine is built on the clock, and the scene reference is taken
// out of the engine, so each must exist before the next.
struct VfxTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    std::vector<std::string> errors;

    VfxTest() {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            // Messages of kind Exception are not kept, so an empty list says nothing about those.
            if (kind == engine::LogKind::Error) errors.emplace_back(message);
        });
    }

    void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves by the same step that RunFrame gets, so code that reads the clock and
        // code that uses the step agree on the time.
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    /// Runs frames until `done` holds (at most `limit`); the frames it took.
    template <class F>
    int RunUntil(F done, int limit = 600) {
        // The condition is tested before the first frame, so a condition that already holds costs
        // 0 frames. Reaching the limit is no failure in itself, so a caller must check its
        // condition again afterwards. The default of 600 frames is 10 seconds at 1/60 s.
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    [[nodiscard]] std::int64_t FrameCount() const { return engine.GetTime().frameCount; }

    /// A short spark burst that plays when told to.
    engine::Object& Burst(const std::string& name) {
        engine::Object& o = scene.CreateObject(name);
        Objects::Effects::BurstLook look = Objects::Effects::Sparks();
        // Kept short so that the burst dies well inside RunUntil's limit: 0.2 s is 12 frames at
        // 1/60 s, against 600.
        look.lifetime = 0.2f;
        Objects::Effects::MakeBurst(o, look);
        return o;
    }
};

TEST_F(VfxTest, FinishedEffectIsClearedOnlyOnCheckFramesAndAsItsBehaviourSays) {
    // `active` is compared only when `destroyed` is false, so its value in the Destroy row plays
    // no part.
    struct Case {
        ClearBehavior behavior;
        bool active;
        bool destroyed;
    };
    for (Case c : {Case{ClearBehavior::None, true, false}, Case{ClearBehavior::Disable, false, false},
                   Case{ClearBehavior::Destroy, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.behavior));
        engine::Object& o = Burst("Sparks");
        auto& system = *o.Get<engine::ParticleSystem>();
        system.settings.stopAction = engine::StopAction::Destroy;  // the cleaner alone decides
        // The object may be gone later in the loop. The handle can be tested for that, while the
        // reference `o` cannot.
        engine::Handle<engine::Object> handle = &o;
        o.Add<DestructOnFinishParticle>(DestructOnFinishParticle::Settings{c.behavior});
        Frame();
        system.Play();
        RunUntil([&] { return !system.IsAlive(); });
        EXPECT_TRUE(handle && handle->ActiveInHierarchy()) << "acted while the effect was still alive";
        // Stops on the very frame the cleaner acts, which lets the frame count be checked next.
        // With None nothing happens, so the wait uses up its 60 frames and the object must still
        // be active afterwards.
        RunUntil([&] { return !handle || !handle->ActiveInHierarchy() || handle->IsDestroyed(); }, 60);
        if (c.behavior != ClearBehavior::None) {
            // Holds only because RunUntil looks after each single frame; one more frame before
            // this line would shift the count off the multiple.
            EXPECT_EQ(FrameCount() % DestructOnFinishParticle::CHECK_EVERY_N_FRAME, 0);
        }
        Frame();
        // A cleared handle and an object still marked as destroyed both count, so the test does
        // not depend on when the object is finally removed.
        EXPECT_EQ(!handle || handle->IsDestroyed(), c.destroyed);
        if (!c.destroyed) {
            EXPECT_EQ(handle->ActiveInHierarchy(), c.active);
        }
        if (handle) handle->Destroy();
        Frame();
    }
}

TEST_F(VfxTest, PooledEffectPlaysEachTimeItLeavesItsPoolAndGoesBackOnceWhenItEnds) {
    // Stays null until the pool first needs an object, because the factory below sets it.
    Effects::PooledVFX* vfx = nullptr;
    // Nothing in this test returns the item by hand. The cleaner's Disable switches the finished
    // object off, and the item has to find its way back from there. The pool's release callback
    // switches the object off as well, which must not count as a second return.
    Objects::ObjectPool pool(
        [&]() -> engine::Handle<engine::Object> {
            engine::Object& o = Burst("Impact");
            vfx = &o.Add<Effects::PooledVFX>();
            o.Add<DestructOnFinishParticle>(DestructOnFinishParticle::Settings{ClearBehavior::Disable});
            return &o;
        },
        [](engine::Handle<engine::Object>& o) { o->SetActive(true); },
        [](engine::Handle<engine::Object>& o) { o->SetActive(false); }, {},
        engine::ObjectPoolSettings{true, 4, 4});
    engine::Handle<engine::Object> first = pool.Get();
    // Has to follow Get, which runs the factory that sets `vfx`. The play count must be 1 after
    // both calls, so activation and Initialize together play the effect once.
    vfx->Initialize(&pool);
    EXPECT_EQ(vfx->PlayCount(), 1);
    EXPECT_TRUE(first->Get<engine::ParticleSystem>()->IsAlive());
    RunUntil([&] { return pool.CountInactive() == 1; });
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(pool.CountInactive(), 1u);

    // Initialize is not called again, so the second play must come from leaving the pool alone.
    engine::Handle<engine::Object> again = pool.Get();
    EXPECT_EQ(again, first);  // reused, and played afresh
    EXPECT_EQ(vfx->PlayCount(), 2);
    EXPECT_TRUE(again->Get<engine::ParticleSystem>()->IsAlive());
    RunUntil([&] { return pool.CountInactive() == 1; });
    EXPECT_EQ(pool.CountAll(), 1u);
    // The streamed errors.front() is evaluated only when the check fails, that is when the list
    // has an entry, so it is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();  // no second release of the same item
}

TEST_F(VfxTest, PooledEffectWithoutAParticleSystemSaysSoAndPlaysNothing) {
    engine::Object& o = scene.CreateObject("Bare");
    auto& vfx = o.Add<Effects::PooledVFX>();
    // Off and on again is what a pool does to an item between two uses, and it is the moment a
    // PooledVFX plays.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(vfx.PlayCount(), 0);
    // One message is expected for the adding and the off-on cycle together. The ASSERT also keeps
    // errors[0] below from reading an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bare"), std::string::npos);
}

TEST_F(VfxTest, TriggeredEffectAppearsAtTheObjectOrAtItsOwnSpawnPoint) {
    int made = 0;
    engine.GetWorld().RegisterTemplate("Flash", [&made](engine::Object&) { ++made; });
    auto spawned = [&] {
        // The loop has no early exit, so the last root named Flash wins. The second half of the
        // test needs this, because the first effect is still in the scene then.
        engine::Object* last = nullptr;
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.Root(i).Name() == "Flash") last = &scene.Root(i);
        return last;
    };
    engine::Object& o = scene.CreateObject("Trigger");
    o.SetPosition(Vec2{4.f, 2.f});
    o.SetRotation(90.f);
    Effects::TriggeredVFX::Settings settings;
    settings.vfxTemplate = "Flash";
    auto& vfx = o.Add<Effects::TriggeredVFX>(settings);
    Frame();
    vfx.PlayEffect();
    ASSERT_NE(spawned(), nullptr);
    EXPECT_NEAR(spawned()->Position().x, 4.f, 1e-5f);
    EXPECT_NEAR(spawned()->Position().y, 2.f, 1e-5f);

    settings.setVFXSpawnPosition = true;
    settings.vfxSpawnPosition = {1.f, 0.f, 0.f};  // one unit along its right, which points up
    auto& offset = scene.CreateObject("Offset").Add<Effects::TriggeredVFX>(settings);
    offset.GetObject().SetPosition(Vec2{4.f, 2.f});
    offset.GetObject().SetRotation(90.f);
    // No frame runs between adding this component and playing it, unlike above, so spawning must
    // not depend on one.
    offset.PlayEffect();
    EXPECT_EQ(made, 2);
    EXPECT_NEAR(spawned()->Position().x, 4.f, 1e-5f);
    // The offset (1, 0) turned by 90 degrees is (0, 1), and added to (4, 2) it gives (4, 3). An
    // offset left unturned would give (5, 2).
    EXPECT_NEAR(spawned()->Position().y, 3.f, 1e-5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VfxTest, TriggeredEffectWithAMissingTemplateSaysSoAtStartAndMakesNothing) {
    Effects::TriggeredVFX::Settings settings;
    settings.vfxTemplate = "NoSuchEffect";
    auto& vfx = scene.CreateObject("Lamp").Add<Effects::TriggeredVFX>(settings);
    // Counted after the lamp is made, so that a root added by PlayEffect would be the sole
    // difference.
    const size_t before = scene.RootCount();
    Frame();
    // The complaint must come from the frame alone, before anybody plays the effect.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchEffect"), std::string::npos);
    vfx.PlayEffect();
    EXPECT_EQ(scene.RootCount(), before);
}

TEST_F(VfxTest, SkeletonTransparencyIsAppliedAtStartAndClamped) {
    auto data = engine::ParseSkeletonData(R"({"bones": [{"name": "root"}]})", "ghost.skeleton.json");
    engine::Object& o = scene.CreateObject("Ghost");
    auto& skeleton = o.Add<engine::SkeletonAnimation>(data);
    skeleton.GetSkeleton().color = engine::Color{0.2f, 0.4f, 0.6f, 1.f};
    auto& transparency = o.Add<SpineTransparency>(SpineTransparency::Settings{0.5f});
    Frame();
    EXPECT_FLOAT_EQ(skeleton.GetSkeleton().color.a, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.GetSkeleton().color.g, 0.4f);
    // SetTransparency takes effect at once, with no frame in between: 1.5 becomes 1, -1 becomes 0,
    // and 0.25 is within range and stays.
    for (auto [given, alpha] : {std::pair{1.5f, 1.f}, std::pair{-1.f, 0.f}, std::pair{0.25f, 0.25f}}) {
        transparency.SetTransparency(given);
        EXPECT_FLOAT_EQ(skeleton.GetSkeleton().color.a, alpha) << given;
    }
    // The other colour channels must come through all the alpha changes as they were set.
    EXPECT_FLOAT_EQ(skeleton.GetSkeleton().color.r, 0.2f);
}

TEST_F(VfxTest, OutlineSettingsReachTheRenderersOwnMaterialOnTheNextFrame) {
    auto shared = std::make_shared<engine::Material>("Outline");
    engine::Object& a = scene.CreateObject("Box");
    auto& renderer = a.Add<engine::SpriteRenderer>();
    renderer.SetMaterial(shared);
    ShaderAdapters::OutlineShaderAdapter::Settings settings;
    settings.outlineColor = engine::Color{1.f, 0.8f, 0.f, 1.f};
    auto& adapter = a.Add<ShaderAdapters::OutlineShaderAdapter>(settings);
    Frame();
    // A reference to the renderer's own slot, so the later checks read whatever material it holds
    // by then.
    const engine::MaterialRef& own = renderer.GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);  // its own copy: the shared one is untouched
    EXPECT_FALSE(shared->Has("_OutlineColor"));
    EXPECT_EQ(own->Shader(), "Outline");
    EXPECT_FLOAT_EQ(own->GetColor("_OutlineColor").g, 0.8f);
    EXPECT_FLOAT_EQ(own->GetFloat("_AlphaThreshold"), 1.f);

    auto picture = engine.GetRenderer().Art().CreateTexture("outlined", 4, 4);
    adapter.SetMainTexture(picture);
    adapter.SetTintColor(engine::Color{0.5f, 0.5f, 0.5f, 1.f});
    // The threshold is already 1, so the 1 read after the next frame shows that 3 was clamped;
    // unclamped it would read 3. The same goes for -0.5, which must end as 0.
    adapter.SetAlphaThreshold(3.f);
    EXPECT_FLOAT_EQ(own->GetColor("_TintColor").r, 1.f);  // not before the next frame
    Frame();
    EXPECT_FLOAT_EQ(own->GetColor("_TintColor").r, 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_AlphaThreshold"), 1.f);
    EXPECT_EQ(own->GetTexture("_MainTex"), picture);
    adapter.SetAlphaThreshold(-0.5f);
    Frame();
    EXPECT_FLOAT_EQ(own->GetFloat("_AlphaThreshold"), 0.f);
}

TEST_F(VfxTest, TexturedLineUsesTheStoredPointsAsWorldPositionsAndTilesByLength) {
    engine::Object& o = scene.CreateObject("Laser");
    o.SetPosition(Vec2{10.f, 10.f});  // not applied to the points
    o.Add<Utilites::CustomLine>(Vec2{0.f, 0.f}, Vec2{3.f, 4.f});
    auto& line = o.Add<engine::LineRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetTexture("_MainTex", engine.GetRenderer().Art().CreateTexture("beam", 4, 4));
    line.SetMaterial(material);
    o.Add<LineTextureRenderer>(LineTextureRenderer::Settings{2.f});
    Frame();
    EXPECT_TRUE(line.GetSettings().worldSpace);
    ASSERT_EQ(line.Points().size(), 2u);
    // With the object's position applied, this point would be (13, 14).
    EXPECT_EQ(line.Points()[1], (Vec2{3.f, 4.f}));
    // From (0, 0) to (3, 4) the line is 5 long, and 5 times the 2 in the settings gives 10. The y
    // scale does not depend on the length.
    EXPECT_FLOAT_EQ(line.GetSettings().textureScale.x, 10.f);
    EXPECT_FLOAT_EQ(line.GetSettings().textureScale.y, 1.f);
    // Points set from outside last until the next frame, when the component writes its own again.
    line.SetPoints({Vec2{0.f}, Vec2{1.f}});
    Frame();  // kept on the points taken at start
    EXPECT_EQ(line.Points()[1], (Vec2{3.f, 4.f}));
}

}  // namespace
}  // namespace Lumiro
