/*
 * Checks what the physics world reports about shapes at known places: overlaps, rays, closest
 * points, and which polygons it accepts. Queries are asked right after the objects are made, with
 * no step in between, so new colliders must be visible to them at once. Only the resting balls at
 * the end need simulated time.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using PhysicsQueries = PhysicsFixture;

// The shapes stand in a row on y = 0: the wall covers x -0.5 to 0.5, the zone 1.5 to 2.5, the coin
// 3.5 to 4.5.
TEST_F(PhysicsQueries, OverlapsFilterByLayerAndTriggers) {
    Object& wall = Ground("wall", {0.f, 0.f}, {1.f, 1.f});
    Object& zone = Ground("zone", {2.f, 0.f}, {1.f, 1.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Object& coin = Make("coin", {4.f, 0.f});
    coin.Add<CircleCollider>(0.5f);
    coin.SetLayer(5);
    Collider* w = wall.Get<Collider>();
    Collider* z = zone.Get<Collider>();
    Collider* c = coin.Get<Collider>();

    // The box spans x -1 to 5 and so meets all three; comparing vectors also fixes the order of
    // the results, here the order of creation.
    EXPECT_EQ(physics.OverlapBox({2.f, 0.f}, {6.f, 1.f}), (std::vector<Collider*>{w, z, c}));
    EXPECT_EQ(physics.OverlapBox({2.f, 0.f}, {6.f, 1.f}, 0.f, {.hitTriggers = false}),
              (std::vector<Collider*>{w, c}));
    EXPECT_EQ(physics.OverlapBox({2.f, 0.f}, {6.f, 1.f}, 0.f, {.layers = LayerBit(5)}),
              (std::vector<Collider*>{c}));
    // Turned a quarter, a long thin box misses everything beside its centre.
    EXPECT_EQ(physics.OverlapBox({2.f, 0.f}, {6.f, 0.2f}, 90.f), (std::vector<Collider*>{z}));
    // Covers x 2.4 to 3.6, reaching 0.1 into the zone on one side and into the coin on the other.
    EXPECT_EQ(physics.OverlapCircle({3.f, 0.f}, 0.6f), (std::vector<Collider*>{z, c}));
    EXPECT_EQ(physics.OverlapCircle({3.f, 0.8f}, 0.2f), (std::vector<Collider*>{}));
    // 0.3 each way is about 0.42 from the centre, within the radius of 0.5; 0.4 each way is about
    // 0.57.
    EXPECT_EQ(physics.OverlapPoint({4.3f, 0.3f}), (std::vector<Collider*>{c}));
    EXPECT_TRUE(physics.OverlapPoint({4.4f, 0.4f}).empty());  // outside the circle, inside its bounds
    EXPECT_NEAR(c->ClosestPoint({6.f, 0.f}).x, 4.5f, 1e-4f);
    // A point diagonally outside the box maps to its corner; one inside comes back unchanged.
    EXPECT_NEAR(w->ClosestPoint({3.f, 3.f}).x, 0.5f, 1e-4f);
    EXPECT_NEAR(w->ClosestPoint({3.f, 3.f}).y, 0.5f, 1e-4f);
    EXPECT_EQ(w->ClosestPoint({0.1f, 0.2f}), Vec2(0.1f, 0.2f));
}

TEST_F(PhysicsQueries, RaysFindTheNearestOrEveryCollider) {
    Object& near = Ground("near", {3.f, 0.f}, {1.f, 1.f});
    Object& zone = Ground("zone", {6.f, 0.f}, {1.f, 4.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Object& far = Make("far", {9.f, 0.f});
    far.Add<EdgeCollider>(std::vector<Vec2>{{0.f, -2.f}, {0.f, 2.f}});

    // The direction has length 2, yet the distance is in world units and the fraction is of the
    // range of 20: 2.5 / 20 = 0.125.
    RaycastHit hit = physics.Raycast({0.f, 0.f}, {2.f, 0.f}, 20.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.Get<Collider>());
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-5f);
    EXPECT_NEAR(hit.fraction, 2.5f / 20.f, 1e-3f);

    auto all = physics.RaycastAll({0.f, 0.f}, {1.f, 0.f}, 20.f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near.Get<Collider>());
    EXPECT_EQ(all[1].collider, zone.Get<Collider>());
    EXPECT_EQ(all[2].collider, far.Get<Collider>());  // the two-sided edge is reported once
    EXPECT_EQ(physics.RaycastAll({0.f, 0.f}, {1.f, 0.f}, 20.f, {.hitTriggers = false}).size(), 2u);
    // The zone's near face is at x = 5.5, past the range of 5.
    EXPECT_EQ(physics.RaycastAll({0.f, 0.f}, {1.f, 0.f}, 5.f).size(), 1u);  // too short for the rest
    EXPECT_FALSE(physics.Raycast({0.f, 0.f}, {-1.f, 0.f}, 20.f));
    // From inside a collider: that collider, at distance 0.
    RaycastHit inside = physics.Raycast({3.f, 0.f}, {1.f, 0.f}, 20.f);
    EXPECT_EQ(inside.collider, near.Get<Collider>());
    EXPECT_EQ(inside.distance, 0.f);
    // From the far side, the edge stops the ray too.
    EXPECT_EQ(physics.Raycast({12.f, 0.f}, {-1.f, 0.f}, 5.f).collider, far.Get<Collider>());
}

TEST_F(PhysicsQueries, PolygonsAreValidatedSplitAndEdgesAreSolidBothWays) {
    std::vector<std::string> errors, warnings;
    engine.GetLog().AddListener([&](LogKind kind, std::string_view m) {
        if (kind == LogKind::Error) errors.emplace_back(m);
        if (kind == LogKind::Warning) warnings.emplace_back(m);
    });
    Object& line = Make("line", {0.f, 0.f});
    auto& flat = line.Add<PolygonCollider>(std::vector<Vec2>{{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}});
    EXPECT_FALSE(flat.InSimulation());
    // Has to end the test on failure, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line/"), std::string::npos);
    EXPECT_NE(errors[0].find("one line"), std::string::npos);

    // Twelve vertices round a circle: split into convex pieces that together fill it.
    std::vector<Vec2> round;
    for (int i = 0; i < 12; ++i) round.push_back(Rotate({1.f, 0.f}, 30.f * static_cast<float>(i)));
    Object& wheel = Make("wheel", {10.f, 0.f});
    auto& twelve = wheel.Add<PolygonCollider>(round);
    EXPECT_TRUE(twelve.InSimulation());
    // The flat sides come no nearer the centre than cos 15 degrees, about 0.97, so points 0.9 out
    // lie inside; a size of 1 shows that the pieces count as one collider.
    for (Vec2 p : {Vec2(10.f, 0.f), Vec2(10.9f, 0.f), Vec2(9.1f, 0.f), Vec2(10.f, 0.9f), Vec2(10.f, -0.9f)})
        EXPECT_EQ(physics.OverlapPoint(p).size(), 1u) << p.x << "," << p.y;

    // Concave input: its hull, with a warning.
    Object& notch = Make("notch", {20.f, 0.f});
    notch.Add<PolygonCollider>(
        std::vector<Vec2>{{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {0.f, 0.f}, {-1.f, 1.f}});
    EXPECT_EQ(warnings.size(), 1u);
    // Local (0, 0.5) lies in the notch, outside the given outline, so a hit there comes from the
    // hull.
    EXPECT_EQ(physics.OverlapPoint({20.f, 0.5f}).size(), 1u);

    // Setting good points brings a refused polygon into the simulation.
    flat.SetPoints({{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}});
    EXPECT_TRUE(flat.InSimulation());
    EXPECT_EQ(errors.size(), 1u);

    // Balls stopped by one edge from above and from below.
    Object& edge = Make("edge", {30.f, 0.f});
    edge.Add<EdgeCollider>(std::vector<Vec2>{{-3.f, 0.f}, {0.f, 0.f}, {3.f, 0.2f}});
    Object& above = Make("above", {30.f, 1.f});
    above.Add<CircleCollider>(0.25f);
    above.Add<Rigidbody>();
    Object& below = Make("below", {29.f, -1.f});
    below.Add<CircleCollider>(0.25f);
    // The negative scale makes this ball fall upward, onto the underside of the edge.
    below.Add<Rigidbody>(RigidbodySettings{.gravityScale = -1.f});
    Step(100);
    // Each centre comes to rest one radius, 0.25, from the edge at y = 0.
    EXPECT_NEAR(above.Position2().y, 0.25f, 0.05f);
    EXPECT_NEAR(below.Position2().y, -0.25f, 0.05f);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine::testing_physics
