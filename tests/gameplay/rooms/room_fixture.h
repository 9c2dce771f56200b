#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rooms/gates/passage_info.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room::testing_rooms {

/// An engine on a simulated clock with a level object to put rooms and gates in.
struct RoomFixture : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    engine::Object& level = scene.CreateObject("Level");

    void Frame() {
        clock.Advance(engine::Time::PhysicsStep);
        engine.RunFrame(engine::Time::PhysicsStep);
    }

    /// An upright room [x0, x1] x [y0, y1], its object at the centre.
    RoomInfo& Room(const std::string& name, float x0, float y0, float x1, float y1,
                   engine::Object* parent = nullptr) {
        engine::Object& o = (parent ? *parent : level).CreateChild(name);
        engine::Vec2 c((x0 + x1) / 2.f, (y0 + y1) / 2.f), h((x1 - x0) / 2.f, (y1 - y0) / 2.f);
        o.SetPosition(c);
        o.Add<Objects::QuadrangleArea2DProvider>(
            std::array<engine::Vec2, 4>{engine::Vec2(-h.x, h.y), h, -h, engine::Vec2(h.x, -h.y)});
        return o.Add<RoomInfo>();
    }

    /// A room with a constructor and its four wall objects.
    RoomConstructor& BuiltRoom(const std::string& name, float x0, float y0, float x1, float y1,
                               RoomConstructor::Settings settings = {}) {
        RoomInfo& info = Room(name, x0, y0, x1, y1);
        auto& constructor = info.GetObject().Add<RoomConstructor>(settings);
        constructor.CreateWallObjects();
        return constructor;
    }

    /// A gate from `start` to `end` (world), under `room`.
    Objects::Gates::PassageInfo& Gate(RoomInfo& room, engine::Vec2 start, engine::Vec2 end, float width = 2.f,
                                      bool alwaysOpened = false) {
        engine::Object& o = room.GetObject().CreateChild("Gate");
        o.SetPosition(start);
        o.Add<Utilites::CustomLine>(engine::Vec2(0.f), end - start);
        return o.Add<Objects::Gates::PassageInfo>(
            Objects::Gates::PassageInfo::Settings{true, alwaysOpened, width});
    }

    static engine::Object& WallOf(RoomConstructor& c, Objects::Direction side) {
        engine::Object* wall = c.GetWallGenerationData(side).Transform();
        if (!wall) throw std::logic_error("no wall object");
        return *wall;
    }
    /// The live boxes of a wall, in creation order.
    static std::vector<engine::BoxCollider*> Boxes(RoomConstructor& c, Objects::Direction side) {
        std::vector<engine::BoxCollider*> live;
        for (auto* b : WallOf(c, side).GetAll<engine::BoxCollider>())
            if (b->Enabled()) live.push_back(b);
        return live;
    }
};

}  // namespace Lumiro::Room::testing_rooms
