/*
 * Loads a small Tiled map and checks the resulting LevelMap: corners in world units, gates joined
 * to room indexes, properties read into typed settings. The same map is then spoiled by text
 * replacement and handed to Parse, to pin down which mistakes are refused with a LevelMapError,
 * how the messages name the culprit, and which one only leaves a warning. The replacements search
 * for exact text, so the fixture's attribute order and numbers are part of these tests.
 */
#include "gameplay/level/map/tiled_map_loader.h"

#include <gtest/gtest.h>

#include "map_test_types.h"

namespace Lumiro::LevelManagement {
namespace {

using engine::Vec2;
using namespace testing_maps;

// Positions come from pixels divided by 100 and a flipped y, so they are compared per axis with a
// tolerance and not for exact equality.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(TiledMapLoaderTest, TheFixtureLoadsIntoRoomsGatesAndObjects) {
    MapTypeRegistry registry = MakeRegistry();
    LevelMap map = TiledMapLoader(registry).Load(FixturePath);
    EXPECT_EQ(map.size, Vec2(30.f, 20.f));
    EXPECT_EQ(map.level.Settings<LevelMapSettings>().levelId, "test-rooms");
    EXPECT_EQ(map.level.Settings<LevelMapSettings>().difficulty, "Medium");

    ASSERT_EQ(map.rooms.size(), 3u);
    // A rectangle room: y turned up, the map's bottom at 0, 100 pixels to the unit.
    const auto& entry = map.rooms[0].area;
    // Corner order is upper left, upper right, lower left, lower right: row by row, not a walk
    // around the outline.
    ExpectNear(entry.Point0(), {1.f, 7.f});
    ExpectNear(entry.Point1(), {11.f, 7.f});
    ExpectNear(entry.Point2(), {1.f, 1.f});
    ExpectNear(entry.Point3(), {11.f, 1.f});
    EXPECT_TRUE(map.rooms[1].object.Settings<RoomMapSettings>().isTube);
    EXPECT_EQ(map.rooms[1].object.Settings<RoomMapSettings>().gateInfluenceDistance, 5.f);
    EXPECT_FALSE(map.rooms[0].object.Settings<RoomMapSettings>().isTube);
    // A slanted polygon room gets its corners in area order.
    const auto& slant = map.rooms[2].area;
    // The left side runs from 11 to 17 and the right one from 13 to 19, so sorting the corners by
    // y alone would put them in the wrong places.
    ExpectNear(slant.Point0(), {17.f, 17.f});
    ExpectNear(slant.Point1(), {27.f, 19.f});
    ExpectNear(slant.Point2(), {17.f, 11.f});
    ExpectNear(slant.Point3(), {27.f, 13.f});

    ASSERT_EQ(map.gates.size(), 2u);
    ExpectNear(map.gates[0].start, {10.f, 3.f});
    ExpectNear(map.gates[0].end, {14.f, 3.f});
    // Rooms are given as indexes into map.rooms, not as object ids: the gate starts at x 10 inside
    // the first room (1 to 11) and ends at x 14 in the tube.
    EXPECT_EQ(map.gates[0].fromRoom, 0);
    EXPECT_EQ(map.gates[0].toRoom, 1);
    EXPECT_EQ(map.gates[1].fromRoom, 1);
    EXPECT_EQ(map.gates[1].toRoom, 2);
    const auto& push = map.gates[1].object.Settings<GateMapSettings>();
    EXPECT_EQ(push.kind, "push");
    EXPECT_EQ(push.passageLength, 2.f);
    EXPECT_TRUE(push.isNeedPhysicalPassage);  // a default

    ASSERT_EQ(map.objects.size(), 4u);
    ExpectNear(map.ObjectsOfType("Start").at(0)->Center(), {2.f, 2.f});
    // From the pixels x 2400, y 400, 200 by 300: the centre is at 2500, 550, which gives 25 and 20
    // - 5.5 = 14.5 in a map 20 units high.
    ExpectNear(map.ObjectsOfType("Finish").at(0)->Center(), {25.f, 14.5f});
    const MapObject& lever = *map.ObjectsOfType("Lever").at(0);
    // The reference can be read converted, from the typed settings, or raw, from the variant under
    // its property name. Both hold the object id that FindObject takes below.
    EXPECT_EQ(lever.Settings<LeverSettings>().target, ObjectRef{9});
    EXPECT_EQ(std::get<ObjectRef>(lever.properties.at("target")).id, 9);
    const MapObject& door = *map.FindObject(9);
    EXPECT_EQ(door.Settings<DoorSettings>().speed, 2.5f);
    EXPECT_EQ(door.Settings<DoorSettings>().steps, 2);  // a default
    EXPECT_EQ(door.shape, MapShape::Rectangle);
    // Turning y up reverses the sense of rotation, hence the minus sign. Tiled turns a rectangle
    // about its top left corner, which moves the centre along with it.
    EXPECT_EQ(door.rotation, -90.f);  // a quarter turn clockwise in the editor
    ExpectNear(door.Center(), {12.5f, 13.f});
    EXPECT_EQ(map.RoomAt(door.Center()), 1);
    EXPECT_THROW((void)door.Settings<LeverSettings>(), std::logic_error);
    EXPECT_TRUE(map.warnings.empty()) << map.warnings.at(0);
}

struct BadMap {
    const char* name;
    const char* from;                   ///< Text of the fixture to replace...
    const char* to;                     ///< ...with this.
    std::vector<const char*> expected;  ///< Pieces the message must hold (besides the file name).
};

TEST(TiledMapLoaderTest, BadMapsAreRefusedNamingTheFileTheObjectAndTheFix) {
    // An edit may cause more problems than the one it is named after; only the listed pieces have
    // to turn up. 2.5 is a fine speed, so the whole-number row also turns the property into steps.
    // The inward corner (100, 300) lies inside the triangle of the other three, whose slanted edge
    // is at x 325 at that height, so the outline is not convex.
    const std::vector<BadMap> cases = {
        {"unknown type",
         R"(type="Door")",
         R"(type="Dor")",
         {"object 9 'door'", "unknown type 'Dor'", "Lever"}},
        {"no type", R"(name="lever" type="Lever")", R"(name="lever")", {"object 8 'lever'", "has no type"}},
        {"unknown property",
         R"(name="speed")",
         R"(name="sped")",
         {"object 9 'door' (Door)", "unknown property 'sped'", "speed, steps, tint"}},
        {"not a number",
         R"(value="2.5")",
         R"(value="fast")",
         {"object 9 'door'", "\"fast\", which is not a number"}},
        {"not a whole number",
         R"(name="speed" type="float" value="2.5")",
         R"(name="steps" type="int" value="2.5")",
         {"object 9 'door'", "not a whole number"}},
        {"wrong kind",
         R"(name="speed" type="float")",
         R"(name="speed" type="bool")",
         {"object 9 'door'", "is a bool property but must be a float"}},
        {"not a bool",
         R"(type="bool" value="true")",
         R"(type="bool" value="yes")",
         {"object 2 'tube' (Room)", "write true or false"}},
        {"not a choice", R"(value="push")", R"(value="shove")", {"object 5 'g2'", "one of transition, push"}},
        {"dangling reference",
         R"(type="object" value="9")",
         R"(type="object" value="99")",
         {"object 8 'lever'", "refers to object 99, which is not in the map"}},
        {"reference of the wrong type",
         R"(type="object" value="9")",
         R"(type="object" value="6")",
         {"object 8 'lever'", "must refer to a Door"}},
        {"unknown map property",
         R"(name="difficulty")",
         R"(name="dificulty")",
         {"map:", "unknown property 'dificulty'"}},
        {"duplicate id",
         R"(id="7" name="finish")",
         R"(id="6" name="finish")",
         {"object 6 'finish'", "shares its id"}},
        {"five corners",
         "0,0 400,0 400,1600 0,1600",
         "0,0 400,0 400,1600 200,1700 0,1600",
         {"object 2 'tube'", "has 5 corners; a room has four"}},
        {"a corner pointing inward",
         "0,0 400,0 400,1600 0,1600",
         "0,0 400,0 100,300 0,1600",
         {"object 2 'tube'", "not a convex four-cornered room"}},
        {"wrong shape",
         R"(name="finish" type="Finish" x="2400" y="400" width="200" height="300"/>)",
         R"(name="finish" type="Finish" x="2400" y="400"><point/></object>)",
         {"object 7 'finish'", "drawn as a point, but a Finish is a rectangle"}},
        {"gate into nowhere",
         R"(x="1500" y="500">)",
         R"(x="1500" y="100">)",
         {"object 5 'g2'", "starts outside every room"}},
        {"no start", R"(name="start" type="Start")", R"(name="start" type="Lever")", {"map: has no start"}},
        {"no finish",
         R"(name="finish" type="Finish")",
         R"(name="finish" type="Door")",
         {"map: has no finish"}},
        // The second gate now ends inside the tube it starts in: nothing leads on to the slanted room.
        {"unreachable finish",
         R"(x="1500" y="500">)",
         R"(x="1200" y="500">)",
         {"object 7 'finish' (Finish)", "cannot be reached from the start's room object 1 'entry'",
          "add a gate"}},
        {"object template",
         R"(id="8" name="lever")",
         R"(id="8" template="lever.tx" name="lever")",
         {"object 8 'lever'", "Detach Template"}},
        {"not xml", "</map>", "</mop>", {"map: is not readable XML"}},
        {"infinite", R"(infinite="0")", R"(infinite="1")", {"map: is infinite"}},
    };
    MapTypeRegistry registry = MakeRegistry();
    TiledMapLoader loader(registry);
    const std::string good = ReadFixture();
    ASSERT_FALSE(good.empty());
    for (const BadMap& c : cases) {
        std::string text = good;
        // Finds the first occurrence only, so the order of objects in the fixture counts: the
        // first bool set to true has to be the tube's, since that row expects object 2 to be
        // named.
        size_t at = text.find(c.from);
        // replace would throw for a position of npos; this names the row whose text is not in the
        // fixture, and ends the test.
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, std::string(c.from).size(), c.to);
        // Caught by hand because the message itself is examined. An exception of another type
        // passes through and fails the test.
        try {
            (void)loader.Parse(text, "levels/bad.tmx");
            ADD_FAILURE() << c.name << ": the map was accepted";
        } catch (const LevelMapError& e) {
            std::string message = e.what();
            // rfind with position 0 matches only at the very start, so each problem, not just the
            // whole message, has to open with the name given to Parse.
            for (const std::string& line : e.Problems())
                EXPECT_EQ(line.rfind("levels/bad.tmx: ", 0), 0u) << c.name << ": " << line;
            for (const char* piece : c.expected)
                EXPECT_NE(message.find(piece), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST(TiledMapLoaderTest, EveryProblemIsReportedAtOnce) {
    MapTypeRegistry registry = MakeRegistry();
    std::string text = ReadFixture();
    // 12 and the 23 below are the lengths of the searched texts and have to change along with
    // them.
    text.replace(text.find(R"(name="speed")"), 12, R"(name="sped")");
    text.replace(text.find(R"(type="object" value="9")"), 23, R"(type="object" value="42")");
    try {
        (void)TiledMapLoader(registry).Parse(text, "two.tmx");
        FAIL() << "accepted";
    } catch (const LevelMapError& e) {
        EXPECT_EQ(e.Problems().size(), 2u) << e.what();
    }
}

// A doubtful gate is not an error: Parse returns the map and puts its remark in warnings. The edit
// relies on the first value="5" in the text being the tube's gateInfluenceDistance.
TEST(TiledMapLoaderTest, AGateThatAlsoOpensASideBeyondItsEndIsWarnedAbout) {
    MapTypeRegistry registry = MakeRegistry();
    std::string text = ReadFixture();
    text.replace(text.find(R"(value="5")"), 9, R"(value="9")");  // the tube's reach now passes its far side
    LevelMap map = TiledMapLoader(registry).Parse(text, "reach.tmx");
    ASSERT_EQ(map.warnings.size(), 1u);
    EXPECT_NE(map.warnings[0].find("object 4 'g1' (Gate) also opens the Right side of object 2 'tube'"),
              std::string::npos)
        << map.warnings[0];
}

TEST(TiledMapLoaderTest, AMissingFileIsRefused) {
    MapTypeRegistry registry = MakeRegistry();
    // A file that cannot be opened raises the same exception type as a bad map, so one handler
    // covers both.
    EXPECT_THROW((void)TiledMapLoader(registry).Load("/nonexistent/level.tmx"), LevelMapError);
}

}  // namespace
}  // namespace Lumiro::LevelManagement
