/*
 * Plays routes against a hand-made world, so that step changes, jump timing and conditions can be
 * checked without physics or an engine. Make parses steps and builds a player on the shared
 * FakeWorld; Frame then advances the clock, polls the player and moves the cat by the force it
 * answered. Tests alter the world between frames and read the step index and the recorded polls.
 * Because the player sees the world only when polled, a change shows its effect from the next
 * Frame on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_player.h"

namespace Lumiro::LevelManagement {
namespace {

/// A flat world where the cat moves 5 units a second at full force, polled as the movement polls: the
/// jump once a frame, then the force once a step.
struct FakeWorld final : IRouteWorld {
    double now = 0.0;
    bool running = true;
    Cat cat;
    // The transparent comparator lets ObjectPosition look up a string_view without building a
    // string.
    std::map<std::string, engine::Vec2, std::less<>> objects;

    double Now() const override { return now; }
    bool IsRunning() const override { return running; }
    std::optional<Cat> PlayerCat() const override { return cat; }
    std::optional<engine::Vec2> ObjectPosition(std::string_view name) const override {
        auto it = objects.find(name);
        if (it == objects.end()) return std::nullopt;
        return it->second;
    }
};

struct Polls {
    std::vector<bool> jumps;
    std::vector<float> forces;
};

class RoutePlayerTest : public ::testing::Test {
protected:
    FakeWorld world;
    LevelRoutes routes;
    Polls polls;

    RoutePlayer Make(const char* steps) {
        // The parsed routes are kept in the fixture so that the route given to the player still
        // exists after Make returns. A second Make replaces them, so an earlier player shouldn't
        // be used after it.
        routes = RouteLoader::Parse(
            std::string(R"({"routes": [{"name": "r", "skill": "clean", "steps": )") + steps + "}]}",
            "t.json");
        return RoutePlayer(routes.routes[0], world);
    }
    void Frame(RoutePlayer& player, double dt = 1.0 / 60.0) {
        world.now += dt;
        polls.jumps.push_back(player.IsJump());
        float force = player.GetHorizontalMoveForce();
        polls.forces.push_back(force);
        // The cat moves after the polls, so the player meets the new position one frame later. At
        // 60 frames a second full force is 5 / 60, about 0.083 units a frame.
        world.cat.position.x += force * 5.f * static_cast<float>(dt);
    }
    void Frames(RoutePlayer& player, int count) {
        for (int i = 0; i < count; ++i) Frame(player);
    }
};

TEST_F(RoutePlayerTest, WaitsForTheRunThenRunsToTheMarkInItsDirection) {
    RoutePlayer player = Make(R"([{"run": "right", "until": {"x": 3}}, {"run": "left", "until": {"x": 1}},
                                  {"run": "none"}])");
    // Half a second passes before the run starts, and it must neither move the cat nor use up a
    // step.
    world.running = false;
    Frames(player, 30);
    EXPECT_EQ(polls.forces.back(), 0.f);
    EXPECT_EQ(player.StepIndex(), 0u);

    world.running = true;
    while (player.StepIndex() == 0 && world.now < 5.0) Frame(player);
    // The tolerance of 0.1 leaves room for one frame's move of 0.083 past the mark.
    EXPECT_NEAR(world.cat.position.x, 3.f, 0.1f);
    // StepIndex counts from 0 but the description counts from 1, so index 1 reads as "step 2".
    EXPECT_EQ(player.DescribeStep(), "step 2 (run left until x 1)");
    while (!player.Finished() && world.now < 5.0) Frame(player);
    EXPECT_NEAR(world.cat.position.x, 1.f, 0.1f);
    EXPECT_EQ(polls.forces.back(), 0.f);
    EXPECT_EQ(player.DescribeStep(), "the end of its steps");
}

TEST_F(RoutePlayerTest, HoldsEachJumpItsTimeAndLetsGoBetweenTwoJumpsWhileKeepingTheDirection) {
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        // Assigning keeps the same object in place, and each frame rate starts again from time 0
        // with the cat at its starting position.
        world = FakeWorld{};
        polls = {};
        RoutePlayer player = Make(R"([{"run": "right"}, {"jump": 0.3}, {"jump": 0.1}, {"waitFor": 0.5}])");
        double pressed = -1, released = -1;
        int presses = 0;
        bool previous = false;
        while (!player.Finished() && world.now < 3.0) {
            Frame(player, 1.0 / fps);
            bool jump = polls.jumps.back();
            // The count goes up only on a frame where the button changes from up to down, so the
            // times kept are those of the first press and its release.
            if (jump && !previous && ++presses == 1) pressed = world.now;
            if (!jump && previous && presses == 1) released = world.now;
            previous = jump;
            if (jump) {
                EXPECT_EQ(polls.forces.back(), 1.f);  // runs on while jumping
            }
        }
        EXPECT_EQ(presses, 2);  // the second jump is a new press
        // Presses and releases are seen only at frame ends, so the hold may be off by one frame:
        // 0.033 s at 30 frames a second, 0.007 s at 144.
        EXPECT_NEAR(released - pressed, 0.3, 1.0 / fps + 1e-6);
        EXPECT_EQ(polls.forces.back(), 0.f);  // waiting stands still
    }
}

TEST_F(RoutePlayerTest, ConditionsReadTheCatAndNamedObjects) {
    RoutePlayer player = Make(R"([{"wait": {"near": "lift", "within": 1}}, {"run": "right"},
                                  {"jumpWhen": {"object": "lift", "x_above": 2}, "hold": 0.1},
                                  {"wait": {"dead": true}}, {"wait": {"dead": false, "grounded": true}}])");
    EXPECT_EQ(player.MissingObject(), std::optional<std::string>("lift"));
    world.objects["lift"] = {5.f, 0.f};
    EXPECT_FALSE(player.MissingObject());

    Frames(player, 10);
    EXPECT_EQ(player.StepIndex(), 0u);
    EXPECT_EQ(polls.forces.back(), 0.f);
    // The distance counts both axes: from the origin it is the root of 0.64 + 0.25, about 0.94.
    world.objects["lift"] = {0.8f, 0.5f};  // comes within a unit
    Frames(player, 2);
    // The run has no "until", so it sets the direction and gives way to the jumpWhen step, during
    // which the cat keeps running.
    EXPECT_EQ(player.StepIndex(), 2u);
    EXPECT_EQ(polls.forces.back(), 1.f);
    EXPECT_FALSE(polls.jumps.back());
    // The test is on the lift's x, not the cat's, which has hardly left its start.
    world.objects["lift"] = {2.5f, 0.5f};
    Frames(player, 1);
    EXPECT_TRUE(polls.jumps.back());
    // Ten frames are 0.17 s, enough for the hold of 0.1 s to end and the step to pass.
    Frames(player, 10);
    EXPECT_EQ(player.StepIndex(), 3u);

    Frames(player, 10);
    EXPECT_EQ(player.StepIndex(), 3u);
    world.cat.dead = true;
    Frames(player, 2);
    EXPECT_EQ(player.StepIndex(), 4u);
    world.cat.dead = false;
    Frames(player, 5);
    EXPECT_EQ(player.StepIndex(), 4u);  // not yet standing
    world.cat.grounded = true;
    Frames(player, 1);
    EXPECT_TRUE(player.Finished());
}

TEST_F(RoutePlayerTest, AMarkReachedStandingStillCountsFromEitherSide) {
    world.cat.position.x = 10.f;
    RoutePlayer player = Make(R"([{"wait": {"x": 6}}])");
    Frames(player, 3);
    // The cat starts beyond 6 on the right and a wait has no direction, so x 10 must not count as
    // having reached the mark.
    EXPECT_FALSE(player.Finished());
    world.cat.position.x = 5.5f;  // carried past it by something else
    Frames(player, 1);
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace Lumiro::LevelManagement
