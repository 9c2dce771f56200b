#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/objects/hazards/attach_player_to_object.h"
#include "gameplay/objects/movers/fixed_update_render_interpolator.h"
#include "gameplay/objects/movers/horizontal_mover.h"
#include "gameplay/objects/movers/path_followers_mover.h"
#include "gameplay/objects/movers/rotator.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;
using Obstacles::HorizontalMover;
using Obstacles::Utilities::AttachPlayerToObject;

class MoversTest : public ObjectsRig {
public:
    MoversTest() { mapFile = "movers.tmx"; }
};

TEST_F(MoversTest, AMoverCrossesItsLineAtItsSpeedAndPausesAndTurnsItsRotatorAtTheEnds) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    auto& platform = Part<HorizontalMover>("platform");
    engine::Object& movable = *platform.MovableObject();
    // Speed 2 on a line 4 long, from the start end.
    EXPECT_TRUE(platform.MovingToEnd());
    const float x0 = movable.Position().x;
    EXPECT_NEAR(x0, 6.f + 2.f * static_cast<float>(countdown + 0.1), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !platform.MovingToEnd(); }, 3.0));
    EXPECT_NEAR(movable.Position().x, 10.f, 1e-3f);
    Run(1.0);
    EXPECT_NEAR(movable.Position().x, 8.f, 0.05f);

    // Far from the cat and the camera, the saw may not move its object: where it has got to counts.
    auto& saw = Part<HorizontalMover>("saw");
    auto& spin = *saw.GetSettings().rotator;
    auto sawX = [&] { return saw.GetObject().TransformPoint(Vec2(saw.Place())).x; };
    ASSERT_TRUE(RunUntil([&] { return saw.State() == HorizontalMover::MoverState::Moving; }, 3.0));
    const bool spinAtStart = spin.InvertRotation();
    ASSERT_TRUE(RunUntil([&] { return saw.State() == HorizontalMover::MoverState::Waiting; }, 3.0));
    const float atEnd = sawX();
    EXPECT_TRUE(std::abs(atEnd - 18.f) < 1e-3f || std::abs(atEnd - 14.f) < 1e-3f) << atEnd;
    EXPECT_NE(spin.InvertRotation(), spinAtStart);
    Run(0.9);
    EXPECT_NEAR(sawX(), atEnd, 1e-4f);
    Run(0.3);
    EXPECT_GT(std::abs(sawX() - atEnd), 0.1f);
}

TEST_F(MoversTest, HazardsOutOfPlayStandWhereTheyWouldHaveBeenOnceBackInPlay) {
    // The same level played with frames undrawn (everything in play) and drawn, the cat still at the
    // start: the saw, the chain and the wheel far off move exactly as they do in play, leaving their
    // objects (and the chain and the wheel their bodies) and the saw's turning blade where they were
    // while out of play, and stand exactly where they would be once the cat comes.
    // A frame a step, so that both runs turn the blade back at the same frame.
    fps = 50;
    struct Run {
        std::vector<engine::Vec3> places;
        std::vector<float> spins;
        std::vector<Vec2> links;                  ///< The chain's bodies: positions, and angles in x.
        std::vector<float> bar;                   ///< The wheel's turn, then its body's angle.
        int unmoved = 0, unturned = 0, held = 0;  ///< Frames the object was not where it had got to.
        int barHeld = 0;
    };
    auto play = [&](bool drawn) {
        engine->SetDrawing(drawn);
        LoadLevel();
        auto& saw = Part<HorizontalMover>("saw");
        engine::Object& movable = *saw.MovableObject();
        auto& blade = *saw.GetSettings().rotator;
        auto& chain = Part<Path::PathFollowersMover>("saw chain");
        engine::Object& bar = *Named("wheel").Find("Bar");
        auto& wheel = *bar.Get<Obstacles::Utilities::Rotator>();
        Run run;
        auto note = [&](engine::Vec3 place, float spin) {
            run.places.push_back(place);
            run.spins.push_back(spin);
            for (const auto& f : chain.Followers()) {
                run.links.push_back(chain.PlaceOf(f));
                run.links.emplace_back(f.held ? f.held->radians : f.rb->BodyAngle(),
                                       f.held ? f.held->localDegrees : f.followerObject->LocalRotation());
            }
            if (chain.Followers().front().held) ++run.held;
        };
        for (int i = 0; i < 5 * 50; ++i) {
            Frame();
            note(saw.Place(), blade.Angle());
            if (movable.LocalPosition() != saw.Place()) ++run.unmoved;
            if (blade.Target().LocalRotation() != blade.Angle()) ++run.unturned;
            run.bar.push_back(wheel.Angle());
            if (bar.LocalRotation() != wheel.Angle()) ++run.barHeld;
        }
        // The cat comes to each: the objects stand where the accounts say (the chain's bodies are let go).
        PlaceCat(saw.GetObject().TransformPoint(Vec2(saw.Place())) + Vec2(-3.f, 0.f));
        Frame();
        note(movable.LocalPosition(), blade.Target().LocalRotation());
        PlaceCat(chain.PlaceOf(chain.Followers().front()) + Vec2(-3.f, 3.f));
        Frame();
        EXPECT_FALSE(chain.Followers().front().held);
        note(saw.Place(), blade.Angle());
        // The wheel's bar, back in play, turns on from where it would be; its body follows at the step.
        PlaceCat(bar.Position2() + Vec2(-3.f, 1.f));
        Frame();
        Frame();
        const auto& body = *bar.Get<engine::Rigidbody>();
        run.bar.insert(run.bar.end(),
                       {bar.LocalRotation(), body.BodyAngle(), body.Position().x, body.Position().y});
        return run;
    };
    const Run inPlay = play(false);
    const Run drawn = play(true);
    EXPECT_EQ(inPlay.unmoved + inPlay.unturned + inPlay.held + inPlay.barHeld, 0)
        << "undrawn, all is in play";
    EXPECT_GT(drawn.unmoved, 100);
    EXPECT_GT(drawn.unturned, 100);
    EXPECT_GT(drawn.held, 100);
    EXPECT_GT(drawn.barHeld, 100);
    EXPECT_TRUE(drawn.places == inPlay.places);
    EXPECT_TRUE(drawn.spins == inPlay.spins);
    EXPECT_TRUE(drawn.links == inPlay.links);
    EXPECT_TRUE(drawn.bar == inPlay.bar);
}

TEST_F(MoversTest, APlatformCarriesTheCatThatStandsOnItWithoutTurningIt) {
    LoadLevel();
    auto& platform = Part<HorizontalMover>("platform");
    engine::Object& movable = *platform.MovableObject();
    auto& carrier = *movable.Get<AttachPlayerToObject>();
    PlaceCat(movable.Position2() + Vec2(0.f, 0.3f));
    ASSERT_TRUE(RunUntil([&] { return carrier.PlayerTransform() != nullptr; }, 1.0));
    const float offset = CatPosition().x - movable.Position().x;
    Run(1.5);
    EXPECT_NEAR(CatPosition().x - movable.Position().x, offset, 0.05f);
    EXPECT_NEAR(CatPosition().y, movable.Position().y + 0.2f, 0.05f);
    EXPECT_EQ(CatObject().Rotation(), 0.f);
    EXPECT_EQ(CatObject().LossyScale(), Vec2(1.f));
    // Jumping off lets go.
    input.jump = true;
    Run(0.2);
    input.jump = false;
    EXPECT_EQ(carrier.PlayerTransform(), nullptr);
}

TEST_F(MoversTest, ACatThatDiesOnATurningCarrierIsLetGoAndKeepsNoneOfItsTurn) {
    LoadLevel();
    engine::Object& bar = *Named("wheel").Find("Bar");
    auto& carrier = *bar.Get<AttachPlayerToObject>();
    // Landed on the bar's end while it turns.
    carrier.Attach(CatObject());
    PlaceCat(bar.TransformPoint({1.2f, 0.2f}));
    Frame();
    const Vec2 start = CatPosition();
    Run(0.5);
    EXPECT_GT(glm::distance(CatPosition(), start), 0.2f);
    EXPECT_EQ(CatObject().Rotation(), 0.f);
    EXPECT_EQ(CatObject().Parent(), nullptr);

    Cat().GetDeath()->Die(bar);
    EXPECT_EQ(carrier.PlayerTransform(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    const Vec2 respawned = CatPosition();
    EXPECT_NEAR(respawned.x, 2.f, 0.1f);
    Run(0.5);
    EXPECT_NEAR(CatPosition().x, respawned.x, 0.01f);
    EXPECT_EQ(CatObject().Rotation(), 0.f);
    EXPECT_EQ(CatObject().LossyScale(), Vec2(1.f));
}

TEST_F(MoversTest, AMoverComingDownOnTheCatBacksOffButOneGoingUpDoesNot) {
    LoadLevel();
    auto& lift = Part<HorizontalMover>("lift");
    engine::Object& movable = *lift.MovableObject();
    PlaceCat({24.f, 1.02f});
    float lowest = movable.Position().y;
    bool wentUp = false;
    float previous = lowest;
    for (int i = 0; i < 6 * 60; ++i) {
        Frame();
        const float y = movable.Position().y;
        lowest = std::min(lowest, y);
        if (y > previous) wentUp = true;
        previous = y;
    }
    EXPECT_TRUE(wentUp);
    // The cat's head is at 1.9; the lift's bottom never reaches into it.
    EXPECT_GT(lowest - 0.2f, 1.85f);
    EXPECT_FALSE(CatDead());
}

TEST_F(MoversTest, PathFollowersAreEvenlySpacedAndOnlyThoseInTheZoneCanTouch) {
    LoadLevel();
    auto& chain = Part<Path::PathFollowersMover>("saw chain");
    const auto& followers = chain.Followers();
    ASSERT_EQ(followers.size(), 3u);
    const float gap = followers[1].distanceTravelled - followers[0].distanceTravelled;
    EXPECT_NEAR(followers[2].distanceTravelled - followers[1].distanceTravelled, gap, 1e-4f);
    const float before = followers[0].distanceTravelled;
    Run(1.0);
    EXPECT_NEAR(followers[0].distanceTravelled - before, 3.f, 0.05f);
    for (const auto& f : followers) {
        const bool inside = chain.IsWithinZone(chain.PlaceOf(f), chain.ZoneCenter());
        EXPECT_EQ(f.collider->Enabled(), inside);
    }
}

/// A physics-moved body and a visual that follows it.
struct InterpolatorTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    void Frame(double seconds) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
};

TEST_F(InterpolatorTest, AVisualLagsItsMoverByAtMostAStepAndSnapsOnATeleport) {
    engine::Object& mover = scene.CreateObject("mover");
    engine::RigidbodySettings kinematic;
    kinematic.type = engine::BodyType::Kinematic;
    auto& body = mover.Add<engine::Rigidbody>(kinematic);
    body.SetVelocity({5.f, 0.f});
    engine::Object& visual = scene.CreateObject("visual");
    using Interpolator = Obstacles::Utilities::FixedUpdateRenderInterpolator;
    visual.Add<Interpolator>(Interpolator::Settings{&mover, Interpolator::SpriteInterpolation::Interpolate});
    for (int i = 0; i < 120; ++i) {
        Frame(1.0 / 144.0);
        const float lag = mover.Position().x - visual.Position().x;
        EXPECT_GE(lag, -1e-4f);
        EXPECT_LE(lag, 5.f * engine::Time::PhysicsStep * 2.f + 1e-3f);
    }
    body.SetPosition({100.f, 0.f});
    for (int i = 0; i < 12; ++i) {
        Frame(1.0 / 144.0);
        EXPECT_TRUE(visual.Position().x < 2.f || visual.Position().x > 99.f) << visual.Position().x;
    }
}

}  // namespace
}  // namespace Lumiro::Objects::testing
