#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/handle.h"
#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using PhysicsContacts = PhysicsFixture;

TEST_F(PhysicsContacts, CollisionEnterStayExitWithNormalsTowardsTheReceiver) {
    Object& ground = Ground("ground", {0.f, 0.f}, {10.f, 1.f});
    Object& ball = Make("ball", {0.f, 3.f});
    ball.Add<CircleCollider>(0.5f);
    auto& rb = ball.Add<Rigidbody>();
    Record(ground);
    Record(ball);
    int steps = 0;
    while (journal.lines.empty() && steps < 200) {
        Step();
        ++steps;
    }
    // Both sides hear the enter after the same step, the lower serial first.
    ASSERT_EQ(journal.lines,
              (std::vector<std::string>{"ground collision enter ball", "ball collision enter ground"}));
    const Collision& forGround = journal.collisions[0];
    const Collision& forBall = journal.collisions[1];
    ASSERT_FALSE(forBall.contacts.empty());
    EXPECT_NEAR(forBall.contacts[0].normal.y, 1.f, 1e-5f);  // from the ground up into the ball
    EXPECT_NEAR(forGround.contacts[0].normal.y, -1.f, 1e-5f);
    // The speed of the landing, taken before the step stopped it.
    EXPECT_LT(forBall.contacts[0].relativeVelocity.y, -5.f);
    EXPECT_NEAR(forGround.contacts[0].relativeVelocity.y, -forBall.contacts[0].relativeVelocity.y, 1e-4f);
    EXPECT_EQ(forBall.rigidbody, nullptr);
    EXPECT_EQ(forGround.rigidbody, &rb);
    EXPECT_EQ(&forGround.GetObject(), &ball);
    EXPECT_NEAR(forBall.contacts[0].point.y, 0.5f, 0.05f);

    journal.Clear();
    Step(3);
    EXPECT_EQ(journal.Count("ball collision stay ground"), 3);
    EXPECT_EQ(journal.Count("ground collision stay ball"), 3);
    EXPECT_TRUE(ball.Get<CircleCollider>()->IsTouching(*ground.Get<BoxCollider>()));
    auto contacts = ball.Get<CircleCollider>()->GetContacts();
    ASSERT_FALSE(contacts.empty());
    EXPECT_NEAR(contacts[0].normal.y, 1.f, 1e-5f);
    EXPECT_EQ(contacts[0].other, ground.Get<BoxCollider>());

    journal.Clear();
    rb.SetPosition({0.f, 5.f});  // a teleport away ends the contact after the next step
    Step();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"ground collision exit ball", "ball collision exit ground"}));
    EXPECT_TRUE(journal.collisions[0].contacts.empty());
}

TEST_F(PhysicsContacts, ExitsComeBeforeEntersAndStaysWithinAStep) {
    Object& left = Ground("left", {0.f, 0.f}, {1.f, 1.f});
    left.Get<BoxCollider>()->SetTrigger(true);
    Object& right = Ground("right", {1.5f, 0.f}, {1.f, 1.f});
    right.Get<BoxCollider>()->SetTrigger(true);
    Object& mover = Make("mover", {0.f, 0.f});
    mover.Add<BoxCollider>(Vec2(0.4f));
    auto& rb = mover.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    Record(mover);
    Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"mover trigger enter left"}));
    journal.Clear();
    rb.MovePosition({1.5f, 0.f});  // leaves one and enters the other in one step
    Step();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"mover trigger exit left", "mover trigger enter right"}));
    EXPECT_NEAR(rb.Position().x, 1.5f, 1e-4f);
    EXPECT_EQ(rb.Velocity(), Vec2(0.f));  // MovePosition lends a velocity for one step only
}

TEST_F(PhysicsContacts, TriggersBetweenStaticAndKinematicBodies) {
    // A static trigger (no rigidbody) and a kinematic body: the simulation itself makes no contact here.
    Object& zone = Ground("zone", {5.f, 0.f}, {2.f, 2.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Object& projectile = Make("projectile", {0.f, 0.f});
    projectile.Add<CircleCollider>(0.25f);
    auto& rb = projectile.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    rb.SetVelocity({10.f, 0.f});
    Record(zone);
    Record(projectile);
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        Step();
        for (auto& line : journal.lines)
            if (std::find(seen.begin(), seen.end(), line) == seen.end()) seen.push_back(line);
        journal.Clear();
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"zone trigger enter projectile", "projectile trigger enter zone",
                                        "zone trigger stay projectile", "projectile trigger stay zone",
                                        "zone trigger exit projectile", "projectile trigger exit zone"}));

    // Two static colliders never meet: not a trigger put onto a wall by moving its object, nor one
    // over a body retyped to Static, which leaves the zone there and then.
    Object& wall = Ground("wall", {20.f, 0.f}, {1.f, 4.f});
    Record(wall);
    Step();
    journal.Clear();
    zone.SetPosition(Vec2(20.5f, 0.f));
    Step();
    Step();
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
    rb.SetVelocity({0.f, 0.f});
    projectile.SetPosition(Vec2(20.5f, 0.f));
    Step();
    EXPECT_EQ(journal.Count("zone trigger enter projectile"), 1);
    journal.Clear();
    rb.SetType(BodyType::Static);
    Step();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"zone trigger exit projectile", "projectile trigger exit zone"}));
}

TEST_F(PhysicsContacts, ExitsAreRaisedAtOnceWhenAColliderGoesAway) {
    Object& zone = Ground("zone", {0.f, 0.f}, {4.f, 4.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Object& a = DynamicBox("a", {0.f, 0.f}, Vec2(1.f), {.type = BodyType::Kinematic});
    Object& b = DynamicBox("b", {1.f, 0.f}, Vec2(1.f), {.type = BodyType::Kinematic});
    Object& c = DynamicBox("c", {-1.f, 0.f}, Vec2(0.5f), {.gravityScale = 0.f});
    Record(zone);
    Step();
    EXPECT_EQ(journal.Count("zone trigger enter a"), 1);
    EXPECT_EQ(journal.Count("zone trigger enter b"), 1);
    EXPECT_EQ(journal.Count("zone trigger enter c"), 1);
    journal.Clear();

    a.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"zone trigger exit a"}));  // inside the call
    journal.Clear();
    a.Get<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(journal.Count("zone trigger enter a"), 1);
    journal.Clear();

    b.SetActive(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"zone trigger exit b"}));
    journal.Clear();
    c.Get<Rigidbody>()->SetEnabled(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"zone trigger exit c"}));
    journal.Clear();

    a.Destroy();
    Step();  // destruction happens at the end of the frame
    EXPECT_EQ(journal.Count("zone trigger exit a"), 1);
    EXPECT_EQ(journal.Count("zone trigger stay a"), 1);  // still there during that frame's step

    // The receiver going away gets nothing more, and nothing reaches a destroyed component.
    Handle<ContactRecorder> recorder = zone.Get<ContactRecorder>();
    journal.Clear();
    zone.Destroy();
    Step();
    EXPECT_FALSE(recorder);
    journal.Clear();
    Step(2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(PhysicsContacts, HooksReachTheRigidbodysObjectAndAFailingHookIsLogged) {
    Object& cat = Make("cat", {0.f, 0.f});
    cat.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    Object& feet = cat.CreateChild("feet");
    feet.SetLocalPosition(Vec3(0.f, -0.5f, 0.f));
    auto& sensor = feet.Add<BoxCollider>(Vec2(0.5f, 0.2f), ColliderSettings{.isTrigger = true});
    EXPECT_EQ(sensor.AttachedRigidbody(), cat.Get<Rigidbody>());
    Record(cat);
    Record(feet);
    struct Throws final : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    cat.Add<Throws>();
    int exceptions = 0;
    engine.GetLog().AddListener(
        [&](LogKind kind, std::string_view) { exceptions += kind == LogKind::Exception; });
    Ground("floor", {0.f, -1.f}, {4.f, 1.f});
    Step();
    EXPECT_EQ(journal.Count("feet trigger enter floor"), 1);
    EXPECT_EQ(journal.Count("cat trigger enter floor"), 1);
    EXPECT_EQ(exceptions, 1);
}

TEST_F(PhysicsContacts, SwitchingTriggerTypeAndEnabledInPlay) {
    Object& floor = Ground("floor", {0.f, 0.f}, {6.f, 1.f});
    Object& box = DynamicBox("box", {0.f, 1.1f}, Vec2(1.f));
    Record(box);
    Step(50);
    EXPECT_NEAR(box.Position2().y, 1.f, 0.03f);
    EXPECT_EQ(journal.Count("box collision enter floor"), 1);
    journal.Clear();

    // The floor turns into a trigger under a resting (possibly sleeping) box: it falls through.
    floor.Get<BoxCollider>()->SetTrigger(true);
    Step();
    EXPECT_EQ(journal.Count("box collision exit floor"), 1);
    EXPECT_EQ(journal.Count("box trigger enter floor"), 1);
    Step(10);
    EXPECT_LT(box.Position2().y, 0.9f);
    floor.Get<BoxCollider>()->SetTrigger(false);
    box.Get<Rigidbody>()->SetPosition({0.f, 1.1f});
    box.Get<Rigidbody>()->SetVelocity({0.f, 0.f});
    Step(30);
    EXPECT_NEAR(box.Position2().y, 1.f, 0.03f);

    // Kinematic: it stays where it is and has no collisions with the static floor; back to dynamic, the
    // contact comes back after one step.
    auto& rb = *box.Get<Rigidbody>();
    rb.SetType(BodyType::Kinematic);
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Count("box collision exit floor"), 1);
    rb.SetPosition({0.f, 2.f});
    Step(20);
    EXPECT_NEAR(box.Position2().y, 2.f, 1e-5f);
    rb.SetType(BodyType::Dynamic);
    rb.SetPosition({0.f, 1.f});
    journal.Clear();
    Step();
    EXPECT_EQ(journal.Count("box collision enter floor"), 1);

    // Out of the simulation and back.
    rb.SetSimulated(false);
    EXPECT_EQ(journal.Count("box collision exit floor"), 1);
    Step(10);
    EXPECT_NEAR(box.Position2().y, 1.f, 0.03f);
    EXPECT_TRUE(physics.OverlapPoint({0.f, 1.f}).empty());
    rb.SetSimulated(true);
    Step(10);
    EXPECT_EQ(journal.Count("box collision enter floor"), 2);
}

TEST_F(PhysicsContacts, LayersExclusionsAndIgnoredPairsFilterCollisionsAndTriggers) {
    Object& floor = Ground("floor", {0.f, 0.f}, {40.f, 1.f});
    floor.SetLayer(1);
    Object& a = DynamicBox("a", {-10.f, 1.f});
    a.SetLayer(2);
    Object& b = DynamicBox("b", {-5.f, 1.f});
    b.SetLayer(3);
    Object& c = DynamicBox("c", {0.f, 1.f});
    Object& d = DynamicBox("d", {5.f, 1.f});
    Object& zone = Ground("zone", {5.f, 1.f}, {3.f, 3.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    zone.SetLayer(4);
    Record(zone);
    physics.SetLayerCollision(1, 2, false);
    EXPECT_FALSE(physics.LayersCollide(2, 1));
    c.Get<BoxCollider>()->SetExcludedLayers(LayerBit(1));
    physics.IgnoreCollision(*d.Get<BoxCollider>(), *zone.Get<BoxCollider>());
    EXPECT_TRUE(physics.IsCollisionIgnored(*zone.Get<BoxCollider>(), *d.Get<BoxCollider>()));
    Step(40);
    EXPECT_LT(a.Position2().y, 0.f);  // falls through: layers 1 and 2 do not collide
    EXPECT_NEAR(b.Position2().y, 1.f, 0.03f);
    EXPECT_LT(c.Position2().y, 0.f);  // excludes the floor's layer
    EXPECT_NEAR(d.Position2().y, 1.f, 0.03f);
    EXPECT_EQ(journal.Count("zone trigger enter d"), 0);

    // A layer changed in play is taken into account at the next step.
    journal.Clear();
    physics.IgnoreCollision(*d.Get<BoxCollider>(), *zone.Get<BoxCollider>(), false);
    Step();
    EXPECT_EQ(journal.Count("zone trigger enter d"), 1);
    physics.SetLayerCollision(4, 0, false);
    Step();
    EXPECT_EQ(journal.Count("zone trigger exit d"), 1);
    b.SetLayer(2);
    Step(40);
    EXPECT_LT(b.Position2().y, 0.f);
}

TEST_F(PhysicsContacts, AStillTriggerSeesWhatChangesAroundIt) {
    // The zone never moves: each change happens to the other side, and is seen at the next step.
    Object& zone = Ground("zone", {0.f, 0.f}, {2.f, 2.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Record(zone);
    Object& holder = Make("holder", {10.f, 0.f});
    Object& wall = holder.CreateChild("wall");
    wall.Add<BoxCollider>(Vec2(1.f));
    wall.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    Object& sleeper = DynamicBox("sleeper", {0.f, -0.5f}, Vec2(0.5f));
    sleeper.Get<Rigidbody>()->SetGravityScale(0.f);
    Step(60);  // the box falls asleep inside the zone; its stays go on
    journal.Clear();
    Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"zone trigger stay sleeper"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> seen;
    };
    std::vector<Case> cases{
        {"a body carried in by its parent",
         [&] { holder.SetPosition(Vec2(0.5f, 0.f)); },
         {"zone trigger enter wall", "zone trigger stay sleeper"}},
        {"its layer filtered out",
         [&] {
             physics.SetLayerCollision(0, 5, false);
             wall.SetLayer(5);
         },
         {"zone trigger exit wall", "zone trigger stay sleeper"}},
        {"its layer let in again",
         [&] { wall.SetLayer(0); },
         {"zone trigger enter wall", "zone trigger stay sleeper"}},
        {"the sleeping body put out of reach",
         [&] { sleeper.SetPosition(Vec2(0.f, 20.f)); },
         {"zone trigger exit sleeper", "zone trigger stay wall"}},
        {"the collider's shape shrunk away from the zone",
         [&] { wall.Get<BoxCollider>()->SetOffset(Vec2(5.f, 0.f)); },
         {"zone trigger exit wall"}},
    };
    for (const Case& c : cases) {
        journal.Clear();
        c.change();
        Step();
        EXPECT_EQ(journal.lines, c.seen) << c.what;
    }
    // A question asked right after a move sees the move, without a step in between.
    holder.SetPosition(Vec2(-0.5f, 30.f));
    EXPECT_EQ(physics.OverlapPoint({4.5f, 30.f}).size(), 1u);
    EXPECT_TRUE(physics.OverlapPoint({5.5f, 0.f}).empty());
}

TEST_F(PhysicsContacts, AStayReachesAListenerAddedAfterThePairWasFound) {
    // The wall in the zone has nobody to hear its stays, then gets someone: from the next step on it
    // hears them too, while the zone heard them all along.
    Object& zone = Ground("zone", {0.f, 0.f}, {2.f, 2.f});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Record(zone);
    Object& wall = DynamicBox("wall", {0.5f, 0.f}, Vec2(1.f), {.type = BodyType::Kinematic});
    Step(3);
    EXPECT_EQ(journal.Count("zone trigger stay wall"), 2);
    journal.Clear();
    Record(wall);
    Step(2);
    EXPECT_EQ(journal.Count("zone trigger stay wall"), 2);
    EXPECT_EQ(journal.Count("wall trigger stay zone"), 2);
}

}  // namespace
}  // namespace engine::testing_physics
