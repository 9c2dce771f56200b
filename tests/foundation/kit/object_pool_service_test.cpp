/*
 * Checks how the object pool service fills, lends, takes back and drops copies of templates
 * registered in the world. Starting it with a list of names and counts builds the kept copies
 * under one inactive container; InstantiateFromPool moves a copy out of it and ReturnToPool moves
 * it back. Names without a pool fall back to plain copies, which a return destroys. The last test
 * joins the pool to the component that clears finished effects and steps a separate engine frame
 * by frame.
 */
#include "foundation/kit/pool/object_pool_service.h"

#include <gtest/gtest.h>

#include "foundation/kit/pool/destruct_on_finish.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

/// Notes where its object was when it woke.
class Probe final : public engine::Component {
public:
    // Counts wake-ups. A kept copy sits under an inactive container, so its first enable comes
    // when it is handed out, not when it is made.
    int enables = 0;
    engine::Vec3 wokeAt{0.f};

protected:
    void OnEnable() override {
        ++enables;
        // Read during the enable itself, so a copy that was activated first and placed afterwards
        // would show the wrong position here.
        wokeAt = GetObject().Position();
    }
};

/// A stand-in for a particle system.
class FakePlayback final : public engine::Component, public IEffectPlayback {
public:
    // The test ends the effect by clearing this flag.
    bool alive = true;
    bool stopActionDisabled = false;
    [[nodiscard]] bool IsAlive() const override { return alive; }
    void DisableStopAction() override { stopActionDisabled = true; }
};

struct KitObjectPool : testing_support::EngineFixture {
    // The templates have to be known before Started runs, because prewarming already makes copies
    // from them.
    KitObjectPool() {
        world.RegisterTemplate("Spark", [](engine::Object& root) { root.Add<Probe>(); });
        world.RegisterTemplate("Puff", [](engine::Object& root) { root.Add<Probe>(); });
    }
    std::shared_ptr<ObjectPoolService> Started(std::vector<ObjectPoolService::PoolConfig> configs) {
        auto service =
            std::make_shared<ObjectPoolService>(world, ObjectPoolService::Settings{std::move(configs)});
        EXPECT_TRUE(RunToEnd(service->InitializeAsync()));
        return service;
    }
    static engine::Object& Container(ObjectPoolService& pools) {
        return testing_support::Deref(pools.Container());
    }
    size_t Warnings() { return engine.GetLog().Count(engine::LogKind::Warning); }
};

TEST_F(KitObjectPool, PrewarmsOnePoolPerTemplateWithTheFirstEntrysCount) {
    // The second Spark entry is ignored, neither added to the first nor taken as the larger count:
    // 3 Spark copies and 1 Puff copy make the 4 children checked below.
    auto pools = Started({{"Spark", 3}, {"Spark", 9}, {"Puff", 1}});
    engine::Object* container = &Container(*pools);
    EXPECT_EQ(container->Name(), "[PoolService] Container");
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(&container->GetScene(), &world.PersistentScene());
    EXPECT_EQ(container->ChildCount(), 4u);
    EXPECT_EQ(pools->KeptCount("Spark"), 3u);
    EXPECT_EQ(pools->GetMaxReusableCreated("Spark"), 3);
    EXPECT_EQ(pools->GetMaxReusableCreated("Unknown"), 0);
    EXPECT_TRUE(world.FindAll<Probe>().empty());  // nothing kept is awake
}

TEST_F(KitObjectPool, HandsOutPlacedTopLevelCopiesAndTakesThemBack) {
    auto pools = Started({{"Spark", 5}});
    engine::Object* first = nullptr;
    for (int i = 0; i < 3; ++i) first = pools->InstantiateFromPool("Spark", {2.f, 3.f, 0.f}, 90.f);
    ASSERT_NE(first, nullptr);
    // The figure grows by one with each hand-out, so 5 prewarmed and 3 taken give 8, although the
    // prewarmed copies were enough and only 5 exist.
    EXPECT_EQ(pools->GetMaxReusableCreated("Spark"), 8);
    // This also shows that the copy has left the container, since nothing under an inactive parent
    // can be active in the hierarchy.
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_FLOAT_EQ(first->Rotation(), 90.f);
    EXPECT_EQ(testing_support::Deref(first->Get<Probe>()).wokeAt,
              engine::Vec3(2.f, 3.f, 0.f));  // placed before it woke

    pools->ReturnToPool(*first);
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), pools->Container());
    // Three hand-outs left 2 of the 5 copies, and the return makes it 3. The refused second return
    // below must not change that, or one object would be in the pool twice and could be lent to
    // two callers.
    EXPECT_EQ(pools->KeptCount("Spark"), 3u);
    auto warnings = Warnings();
    pools->ReturnToPool(*first);  // a second return leaves it in the pool
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_EQ(pools->KeptCount("Spark"), 3u);
    EXPECT_EQ(pools->InstantiateFromPool("Spark", {}, 0.f), first);  // the last returned comes out first
    // Two hand-outs, two enables: neither the prewarming nor the returns woke the component.
    EXPECT_EQ(testing_support::Deref(first->Get<Probe>()).enables, 2);
}

TEST_F(KitObjectPool, AnEmptyPoolMakesANewCopy) {
    auto pools = Started({{"Spark", 1}});
    pools->InstantiateFromPool("Spark", {}, 0.f);
    // The call before took the only prewarmed copy, so this one finds the pool empty. The new copy
    // is not left in the container either, which ends with no children.
    engine::Object* made = pools->InstantiateFromPool("Spark", {1.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->ActiveInHierarchy());
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_EQ(Container(*pools).ChildCount(), 0u);
}

TEST_F(KitObjectPool, TemplatesWithoutAPoolArePlainCopiesThatReturnByDestruction) {
    auto pools = Started({{"Spark", 1}});
    auto warnings = Warnings();
    // Puff is a registered template but has no entry in the settings, so the service warns and
    // places a plain copy in the active scene.
    engine::Object* puff = pools->InstantiateFromPool("Puff", {4.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_EQ(&puff->GetScene(), &world.ActiveScene());
    EXPECT_EQ(pools->GetMaxReusableCreated("Puff"), 0);
    // A handle turns false once its object is gone, so it can still be tested when the raw pointer
    // may no longer be used. The frame after the return gives the destruction time to happen.
    engine::Handle<engine::Object> handle(puff);
    pools->ReturnToPool(*puff);
    Frame();
    EXPECT_FALSE(handle);

    auto errors = engine.GetLog().Count(engine::LogKind::Error);
    // A name with no template at all is logged as an error, not a warning, and yields null, so a
    // caller has to check the result.
    EXPECT_EQ(pools->InstantiateFromPool("Nothing", {}, 0.f), nullptr);
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), errors + 1);
}

TEST_F(KitObjectPool, KeepsAtMostAHundredAndClearingForgetsThePools) {
    // Asks for more than MaxKept. KeptCount is already capped when the start ends, while the
    // container's children are counted a frame later, when surplus copies have gone.
    auto pools = Started({{"Spark", 105}});
    EXPECT_EQ(pools->KeptCount("Spark"), ObjectPoolService::MaxKept);
    Frame();
    EXPECT_EQ(Container(*pools).ChildCount(), ObjectPoolService::MaxKept);

    // Taken out before the clearing, this copy is not destroyed with the kept ones. Once its pool
    // is forgotten, returning it destroys it, as with a plain copy.
    engine::Object* out = pools->InstantiateFromPool("Spark", {}, 0.f);
    pools->ClearAllPools();
    Frame();
    EXPECT_EQ(Container(*pools).ChildCount(), 0u);
    EXPECT_FALSE(pools->HasPool("Spark"));
    engine::Handle<engine::Object> handle(out);
    pools->ReturnToPool(*out);
    Frame();
    EXPECT_FALSE(handle);
    auto warnings = Warnings();
    EXPECT_NE(pools->InstantiateFromPool("Spark", {}, 0.f), nullptr);
    EXPECT_EQ(Warnings(), warnings + 1);  // a plain copy now
}

TEST_F(KitObjectPool, AFinishedEffectIsClearedOnTheNextTwentiethFrameOnly) {
    using Behavior = DestructOnFinish::ClearBehavior;
    for (Behavior behavior : {Behavior::None, Behavior::Reusable, Behavior::Destroy}) {
        // Each behaviour gets its own clock, engine and world, so the frame count starts afresh
        // and no pool or effect carries over from the round before.
        engine::SimulatedClock c;
        engine::Engine e(c);
        engine::World& w = e.GetWorld();
        auto pools = std::make_shared<ObjectPoolService>(w, ObjectPoolService::Settings{{{"Effect", 1}}});
        // Must come before InitializeAsync, which builds the prewarmed copy from this template.
        // The pool already exists at that point, so the settings can hand it to the component.
        w.RegisterTemplate("Effect", [&pools, behavior](engine::Object& root) {
            // The playback sits on a child and not beside DestructOnFinish on the root, so the
            // component has to find it further down in the effect.
            root.CreateChild("sparks").Add<FakePlayback>();
            root.Add<DestructOnFinish>(DestructOnFinish::Settings{behavior, pools});
        });
        e.GetScheduler().Start(pools->InitializeAsync());
        e.RunFrame(0.02);
        e.RunFrame(0.02);
        engine::Object* effect = pools->InstantiateFromPool("Effect", {}, 0.f);
        ASSERT_NE(effect, nullptr);
        engine::Handle<engine::Object> handle(effect);
        auto& playback = testing_support::Deref(effect->GetInChildren<FakePlayback>());
        e.RunFrame(0.02);
        EXPECT_TRUE(playback.stopActionDisabled);
        // The playback is over long before frame 20, yet the object has to stay. The loop stops
        // with the frame count at 19, where the handle must still be live and active for all three
        // behaviours.
        playback.alive = false;
        while (e.GetTime().frameCount < 19) e.RunFrame(0.02);
        EXPECT_TRUE(handle && handle->ActiveInHierarchy()) << static_cast<int>(behavior);
        e.RunFrame(0.02);  // frame 20
        // One frame more, so that a destruction requested in frame 20 has taken effect before the
        // results are read.
        e.RunFrame(0.02);
        switch (behavior) {
            case Behavior::None:
                EXPECT_TRUE(handle && handle->ActiveInHierarchy());
                break;
            // The object survives here, and its parent shows that it went back through the pool
            // and was not just switched off.
            case Behavior::Reusable:
                ASSERT_TRUE(handle);
                EXPECT_EQ(handle->Parent(), pools->Container());
                break;
            case Behavior::Destroy:
                EXPECT_FALSE(handle);
                break;
        }
    }
}

}  // namespace
}  // namespace Brindle
