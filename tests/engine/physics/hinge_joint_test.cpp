#include "engine/physics/hinge_joint.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using HingeJointTest = PhysicsFixture;

TEST_F(HingeJointTest, APendulumSwingsWithinItsLimitsDrivenByItsMotor) {
    // A rope from a point in the world, weighted at its lower end.
    Object& rope = Make("rope", {0.f, 0.f});
    rope.Add<BoxCollider>(Vec2(0.1f, 2.f), ColliderSettings{.offset = {0.f, -1.f}});
    auto& rb = rope.Add<Rigidbody>(RigidbodySettings{.mass = 5.f});
    auto& hinge = rope.Add<HingeJoint>(HingeJointSettings{.useLimits = true, .limits = {-30.f, 30.f}});
    EXPECT_TRUE(hinge.InSimulation());
    EXPECT_EQ(hinge.JointAngle(), 0.f);

    rb.SetAngularVelocity(400.f);  // thrown hard: the limit stops it
    float most = 0.f;
    for (int i = 0; i < 100; ++i) {
        Step();
        most = std::max(most, std::abs(hinge.JointAngle()));
        EXPECT_NEAR(glm::length(rope.Position2()), 0.f, 0.02f);  // pinned at the anchor
    }
    EXPECT_LT(most, 31.f);
    EXPECT_GT(most, 25.f);
    EXPECT_NEAR(rope.Rotation(), hinge.JointAngle(), 0.01f);

    // The motor drives the relative speed and holds the rope at a limit against gravity.
    hinge.SetMotor({.speed = 45.f, .maxTorque = 1000.f});
    hinge.SetUseMotor(true);
    Step(5);
    EXPECT_NEAR(hinge.JointSpeed(), 45.f, 1.f);
    Step(60);
    EXPECT_NEAR(hinge.JointAngle(), 30.f, 0.5f);
    hinge.SetMotor({.speed = -45.f, .maxTorque = 1000.f});
    Step(120);
    EXPECT_NEAR(hinge.JointAngle(), -30.f, 0.5f);

    // Off, the rope falls away; on again, it is pinned with the same reference angle.
    hinge.SetEnabled(false);
    EXPECT_FALSE(hinge.InSimulation());
    Step(10);
    EXPECT_LT(rope.Position2().y, -0.2f);
    rb.SetPosition({0.f, 0.f});
    rb.SetRotation(10.f);
    rb.SetVelocity({0.f, 0.f});
    rb.SetAngularVelocity(0.f);
    hinge.SetEnabled(true);
    EXPECT_NEAR(hinge.JointAngle(), 10.f, 0.01f);
}

TEST_F(HingeJointTest, ConnectsTwoBodiesAndWaitsForAMissingOne) {
    Object& rope = Make("rope", {0.f, 0.f});
    rope.Add<BoxCollider>(Vec2(0.1f, 2.f), ColliderSettings{.offset = {0.f, -1.f}});
    auto& ropeBody = rope.Add<Rigidbody>();
    rope.Add<HingeJoint>();  // to the world at the rope's top
    Object& rock = Make("rock", {0.f, -2.5f});
    rock.Add<CircleCollider>(0.5f);
    rock.Add<Rigidbody>(RigidbodySettings{.mass = 3.f});
    auto& holder =
        rock.Add<HingeJoint>(HingeJointSettings{.anchor = {0.f, 0.5f}, .connectedBody = &ropeBody});
    EXPECT_TRUE(holder.InSimulation());
    ropeBody.SetAngularVelocity(90.f);
    Step(30);
    // The rock hangs from the rope's lower end, whichever way the rope has swung.
    Vec2 ropeEnd = rope.TransformPoint({0.f, -2.f});
    EXPECT_NEAR(glm::length(holder.WorldAnchor() - ropeEnd), 0.f, 0.05f);

    // Cut loose (the joint off), it falls.
    holder.SetEnabled(false);
    float y = rock.Position2().y;
    Step(20);
    EXPECT_LT(rock.Position2().y, y - 0.5f);

    // A joint whose body is not in the simulation waits for it.
    ropeBody.SetEnabled(false);
    holder.SetEnabled(true);
    EXPECT_FALSE(holder.InSimulation());
    ropeBody.SetEnabled(true);
    Step();
    EXPECT_TRUE(holder.InSimulation());
}

}  // namespace
}  // namespace engine::testing_physics
