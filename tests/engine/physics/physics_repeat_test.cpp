// A scene built again plays out as it did, whatever the simulation held in between: a level raced a
// hundred times must end the same every time.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using PhysicsRepeat = PhysicsFixture;

struct Pose {
    Vec2 position;
    float rotation;
    bool operator==(const Pose&) const = default;
};

void PrintTo(const Pose& p, std::ostream* out) {
    *out << "(" << p.position.x << ", " << p.position.y << ") at " << p.rotation << " degrees";
}

TEST_F(PhysicsRepeat, AScenePlaysOutTheSameAfterTheSimulationHeldOtherBodies) {
    // A floor of abutting boxes and a tumbling heap: many contacts, solved in the simulation's order.
    auto play = [&] {
        std::vector<Object*> made;
        for (int i = 0; i < 8; ++i) made.push_back(&Ground("floor", {-7.f + 2.f * i, 0.f}, {2.f, 1.f}));
        std::vector<Object*> heap;
        for (int i = 0; i < 12; ++i)
            heap.push_back(&DynamicBox("box", {-2.f + 0.37f * static_cast<float>(i % 5), 1.2f + 0.9f * i},
                                       Vec2(0.8f, 0.6f)));
        heap.back()->SetRotation(20.f);
        Step(90);
        std::vector<Pose> poses;
        for (Object* o : heap) poses.push_back({o->Position2(), o->Rotation()});
        for (Object* o : made) o->Destroy();
        for (Object* o : heap) o->Destroy();
        Step();
        return poses;
    };
    const std::vector<Pose> first = play();
    ASSERT_EQ(physics.BodyCount(), 0u);

    // Something else in between, made and ended in another order, as the menus and other levels do.
    std::vector<Object*> others;
    for (int i = 0; i < 40; ++i) others.push_back(&DynamicBox("other", {3.f * (i % 7), 2.f * (i / 7)}));
    Step(5);
    for (size_t i = 0; i < others.size(); i += 3) others[i]->Destroy();
    Step();
    for (size_t i = 1; i < others.size(); i += 3) others[i]->Destroy();
    for (int i = 0; i < 10; ++i) DynamicBox("late", {-20.f + i, 9.f});
    Step(5);
    for (size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i).Destroy();
    Step();
    ASSERT_EQ(physics.BodyCount(), 0u);

    EXPECT_EQ(play(), first);
}

TEST_F(PhysicsRepeat, AStillKinematicBodyThatMayNotSleepPlaysAsIfAwake) {
    // A held wall stands still while a heap settles beside it and a box flies into it much later; made
    // after them, it comes first in the simulation's own order, where it would start their islands.
    auto play = [&](bool keepAwake) {
        std::vector<Object*> made{&Ground("floor", {0.f, -3.f}, {30.f, 1.f})};
        std::vector<Object*> moving;
        for (int i = 0; i < 3; ++i)
            moving.push_back(
                &DynamicBox("box", {4.f + 0.45f * static_cast<float>(i), -1.f + 0.8f * i}, Vec2(0.6f, 0.5f)));
        Object& late = DynamicBox("late", {-12.f, -1.f}, Vec2(0.5f), {.gravityScale = 0.f});
        moving.push_back(&late);
        Object& wall = Make("wall", {0.f, -1.f});
        wall.Add<BoxCollider>(Vec2(1.f, 2.f));
        auto& held = wall.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic, .allowSleep = false});
        made.push_back(&wall);
        std::vector<Pose> poses;
        for (int i = 0; i < 200; ++i) {
            if (i == 100) late.Get<Rigidbody>()->SetVelocity({8.f, 0.f});
            if (i == 185) held.SetVelocity({0.f, 1.f});
            if (keepAwake) held.WakeUp();
            Step();
            EXPECT_FALSE(held.IsSleeping());
            for (Object* o : moving) poses.push_back({o->Position2(), o->Rotation()});
            poses.push_back({wall.Position2(), wall.Rotation()});
        }
        EXPECT_LT(late.Position2().x, -0.7f);  // stopped by the wall
        for (Object* o : made) o->Destroy();
        for (Object* o : moving) o->Destroy();
        Step();
        return poses;
    };
    const std::vector<Pose> awake = play(true);
    EXPECT_EQ(play(false), awake);
}

}  // namespace
}  // namespace engine::testing_physics
