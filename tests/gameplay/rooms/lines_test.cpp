/*
 * Checks the helpers that turn a straight line in a room into colliders, stretched sprites and
 * drawn strips, along with the contact, curve, tag and rigidbody utilities beside them. Tests that
 * need objects add a component in the fixture's scene, call it or run a frame, and read the result
 * back from the object. The contact and curve tests work on plain values without a scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/edge_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/rooms/lines/animation_curve_extensions.h"
#include "gameplay/rooms/lines/box_collider_2d_utilities.h"
#include "gameplay/rooms/lines/object_on_line_stratcher.h"
#include "gameplay/rooms/lines/path_collider_creator_2d.h"
#include "gameplay/rooms/lines/path_mesh_creator_2d.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"
#include "gameplay/rooms/lines/player_checker.h"
#include "gameplay/rooms/lines/rigidbody_2d_extensions.h"
#include "gameplay/rooms/lines/transform_binder_to_line.h"
#include "room_fixture.h"

namespace Lumiro::Utilites {
namespace {

using engine::Vec2;
using LinesTest = Room::testing_rooms::RoomFixture;

// Rotated points carry float rounding, since the cosine of 90 degrees does not come out as exactly
// zero, so each coordinate may differ by up to 1e-4.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(LinesTest, ALineFollowsItsObjectsTransform) {
    engine::Object& o = scene.CreateObject("line");
    o.SetPosition(Vec2(5.f, 2.f));
    o.SetRotation(90.f);
    // Without arguments the line runs from (-1, 0) to (1, 0) in its object's space. Turned by 90
    // degrees around (5, 2) it becomes (5, 1) to (5, 3), while Direction() stays local and
    // unrotated.
    auto& line = o.Add<CustomLine>();
    ExpectNear(line.TransformedStartPoint(), {5.f, 1.f});
    ExpectNear(line.TransformedEndPoint(), {5.f, 3.f});
    ExpectNear(line.TransformedDirection(), {0.f, 1.f});
    EXPECT_EQ(line.Direction(), Vec2(1.f, 0.f));
}

TEST(LinesContactTest, TouchesCountFromTheWantedSideWithEnoughSpeed) {
    struct Case {
        Vec2 normal;
        float speed;
        float threshold;
        bool touched;
    };
    // The side may be off by some angle: (0.6, -0.8) has a dot product of 0.8 with the wanted (0,
    // -1) and still counts, a sideways (1, 0) does not. The speed limit is inclusive, so 3 passes
    // a threshold of 3 and 2.9 fails.
    for (Case c : {Case{{0.f, -1.f}, 0.f, 0.f, true}, Case{{0.6f, -0.8f}, 0.f, 0.f, true},
                   Case{{1.f, 0.f}, 0.f, 0.f, false}, Case{{0.f, -1.f}, 2.9f, 3.f, false},
                   Case{{0.f, -1.f}, 3.f, 3.f, true}}) {
        Physics2DTouch touch{{0.f, -1.f}, 0.2f, c.threshold};
        engine::ContactPoint p;
        p.normal = c.normal;
        p.relativeVelocity = {0.f, c.speed};
        EXPECT_EQ(touch.IsTouched(std::vector<engine::ContactPoint>{p}), c.touched)
            << c.normal.x << ", " << c.normal.y << " at " << c.speed;
    }
    EXPECT_FALSE(Physics2DTouch{}.IsTouched({}));
}

TEST(LinesContactTest, CurveAreaAndLastKey) {
    engine::Curve two = engine::Curve::Constant(0.f, 3.f, 2.f);
    EXPECT_NEAR(AnimationCurveExtensions::GetAreaUnderCurve(two, 0.f, 3.f, 10), 6.f, 1e-5f);
    // Swapped bounds must give the same positive area, 3 x 2 = 6, not its negative.
    EXPECT_NEAR(AnimationCurveExtensions::GetAreaUnderCurve(two, 3.f, 0.f, 10), 6.f, 1e-5f);
    EXPECT_EQ(AnimationCurveExtensions::GetAreaUnderCurve(two, 0.f, 3.f, 0), 0.f);
    EXPECT_EQ(AnimationCurveExtensions::GetLastKey(two).time, 3.f);
    EXPECT_THROW((void)AnimationCurveExtensions::GetLastKey(engine::Curve()), std::out_of_range);
}

// Known to this test alone, so IsPlayer has to take the component type it looks for from the
// pointer passed to it.
class Character final : public engine::Component {};

TEST_F(LinesTest, ThePlayerIsACharacterTaggedPlayer) {
    engine::Object& tagged = scene.CreateObject("tagged");
    tagged.SetTag("Player");
    auto& taggedBox = tagged.Add<engine::BoxCollider>();
    engine::Object& untagged = scene.CreateObject("untagged");
    untagged.Add<Character>();
    auto& untaggedBox = untagged.Add<engine::BoxCollider>();
    Character* found = nullptr;
    EXPECT_FALSE(PlayerChecker::IsPlayer(taggedBox, found));
    EXPECT_FALSE(PlayerChecker::IsPlayer(untaggedBox, found));
    untagged.SetTag("Player");
    EXPECT_TRUE(PlayerChecker::IsPlayer(untaggedBox, found));
    EXPECT_EQ(found, untagged.Get<Character>());
}

TEST_F(LinesTest, BoxAreasExplosionsAndStretching) {
    engine::Object& box = scene.CreateObject("box");
    auto& collider = box.Add<engine::BoxCollider>(Vec2(2.f, 2.f));
    auto area = BoxCollider2DUtilities::GetArea(collider);
    ExpectNear(area.Point0(), {-1.f, 1.f});
    ExpectNear(area.Point3(), {1.f, -1.f});

    engine::Object& body = scene.CreateObject("body");
    body.SetPosition(Vec2(0.25f, 0.f));
    auto& rb = body.Add<engine::Rigidbody>(engine::RigidbodySettings{.gravityScale = 0.f});
    // Velocity times mass gives the impulse back, so the check below holds whatever mass the body
    // has.
    Rigidbody2DExtensions::AddExplosionForce(rb, 10.f, {0.f, 0.f}, 0.f, engine::ForceMode::Impulse);
    EXPECT_NEAR(rb.Velocity().x * rb.Mass(), 7.5f, 1e-3f);  // 0.75 of the force at a quarter unit

    engine::Object& holder = scene.CreateObject("laser");
    auto& line = holder.Add<CustomLine>(Vec2(0.f), Vec2(0.f, 4.f));
    engine::Object& beam = scene.CreateObject("beam");
    // The negative x is a mirrored sprite and must stay mirrored: the line is 4 long, 4 / 2 = 2,
    // so x goes from -1 to -2 and y is left alone. The beam is then centred on the line at (0, 2)
    // and turned along it.
    beam.SetLocalScale(Vec2(-1.f, 1.f));
    holder.Add<ObjectOnLineStratcher>(&line, &beam, 2.f).PlaceAnimation();
    EXPECT_EQ(beam.LocalScale(), Vec2(-2.f, 1.f));
    ExpectNear(beam.Position2(), {0.f, 2.f});
    EXPECT_NEAR(beam.Rotation(), 90.f, 1e-4f);

    engine::Object& a = scene.CreateObject("a");
    engine::Object& b = scene.CreateObject("b");
    // The two distances are measured inwards from the ends of the line: 0 + 1 = 1 for the first
    // object and 4 - 0.5 = 3.5 for the second.
    holder.Add<TransformBinderToLine>(&line, &a, &b, TransformBinderToLine::Settings{true, 1.f, 0.5f})
        .UpdateTransforms();
    ExpectNear(a.Position2(), {0.f, 1.f});
    ExpectNear(b.Position2(), {0.f, 3.5f});
    ExpectNear(a.Right(), {0.f, 1.f});  // facing each other along the line
    ExpectNear(b.Right(), {0.f, -1.f});
}

TEST_F(LinesTest, PathsBecomeCollidersAndScrollingStrips) {
    engine::Object& track = scene.CreateObject("track");
    track.Add<CustomLine>(Vec2(-2.f, 0.f), Vec2(2.f, 1.f));
    track.Add<PathColliderCreator2D>(PathColliderCreator2D::Settings{true, false, true});
    PathMeshCreator2D::Settings strip;
    strip.scrollSpeed = -1.f;
    auto belt = std::make_shared<engine::Material>();
    auto& mesh = track.Add<PathMeshCreator2D>(strip, nullptr, belt);
    // The test adds neither the edge collider nor the line renderer itself, so a frame has to pass
    // before they are looked up.
    Frame();
    auto* edge = track.Get<engine::EdgeCollider>();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->Points(), (std::vector<Vec2>{{-2.f, 0.f}, {2.f, 1.f}}));
    EXPECT_TRUE(edge->IsTrigger());
    auto* drawn = track.Get<engine::LineRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Points().size(), 2u);
    ASSERT_NE(mesh.DynamicMaterial(), nullptr);  // its own copy of the template
    EXPECT_NE(mesh.DynamicMaterial(), belt);
    EXPECT_EQ(drawn->GetMaterial(), mesh.DynamicMaterial());
    for (int i = 0; i < 60; ++i) Frame();
    // A negative speed moves the offset down from zero, and it has to stay within one texture
    // length, above -1, instead of growing without limit.
    float offset = mesh.TextureOffset();
    EXPECT_LE(offset, 0.f);
    EXPECT_GT(offset, -1.f);
}

}  // namespace
}  // namespace Lumiro::Utilites
