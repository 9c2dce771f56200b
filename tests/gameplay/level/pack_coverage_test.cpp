// The shipped pack as a whole: every object type the maps can hold, every kind of mover, launcher and
// gate, and every mode of the activators is played at least twice across the levels, so no part of
// the game goes unseen or is met only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/level_template.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/rivals/recording/recording_format.h"

namespace Lumiro::LevelManagement {
namespace {

namespace fs = std::filesystem;

std::string Text(const MapObject& object, const char* field) {
    auto found = object.properties.find(field);
    if (found == object.properties.end()) return {};
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

bool Flag(const MapObject& object, const char* field) {
    auto found = object.properties.find(field);
    return found != object.properties.end() && std::holds_alternative<bool>(found->second) &&
           std::get<bool>(found->second);
}

// The shipped catalogue, and a loader of its maps that knows every map type.
struct PackCoverageTest : ::testing::Test {
    const fs::path levels = fs::path(LUMIRO_SOURCE_DIR) / "assets/levels";
    MapTypeRegistry registry = [] {
        MapTypeRegistry all;
        RegisterStandardMapTypes(all);
        RegisterLevelMapTypes(all);
        Objects::RegisterObjectMapTypes(all);
        return all;
    }();
    std::shared_ptr<LevelsPack> pack =
        LevelsPackLoader(levels).Load(fs::path(LUMIRO_SOURCE_DIR) / "assets/data/levels.json");
    const TiledMapLoader loader{registry};
};

TEST_F(PackCoverageTest, EveryObjectKindAndModeIsPlayedAtLeastTwice) {
    MapTypeRegistry objectTypes;
    Objects::RegisterObjectMapTypes(objectTypes);

    // What must be met: each object type, each of its kinds (movers, launchers), each activator mode and
    // each gate kind.
    std::map<std::string, int> uses;
    for (const MapObjectType* type : objectTypes.Types()) {
        uses[type->name] = 0;
        for (const MapField& field : type->fields)
            if (field.name == "kind" || field.name == "launches")
                for (const std::string& choice : field.choices) uses[type->name + " " + choice] = 0;
    }
    // The activators' modes, by either activator: each obstacle on its own clock, all on one shared clock,
    // or one after another.
    for (const char* mode : {"on its own clock", "useGlobalSync", "activateInSequence"})
        uses[std::string("activator mode ") + mode] = 0;
    for (const MapField& field : registry.Find("Gate")->fields)
        if (field.name == "kind")
            for (const std::string& choice : field.choices) uses["Gate " + choice] = 0;

    std::vector<const LevelTemplate*> played{&pack->GuideLevel().LevelInfo()};
    for (const LevelViewData& level : pack->Levels()) played.push_back(&level.LevelInfo());
    for (const LevelTemplate* level : played) {
        LevelMap map = loader.Load(levels / level->map);
        // A shipped map loads without a warning, as a player's log would show every start.
        for (const std::string& warning : map.warnings) ADD_FAILURE() << warning;
        for (const MapGate& gate : map.gates) ++uses["Gate " + Text(gate.object, "kind")];
        for (const MapObject& object : map.objects) {
            if (!uses.contains(object.type)) continue;
            ++uses[object.type];
            for (const char* field : {"kind", "launches"})
                if (std::string choice = Text(object, field); !choice.empty())
                    ++uses[object.type + " " + choice];
            if (object.type.ends_with("ObstaclesActivator")) {
                const char* mode = Flag(object, "activateInSequence") ? "activateInSequence"
                                   : Flag(object, "useGlobalSync")    ? "useGlobalSync"
                                                                      : "on its own clock";
                ++uses[std::string("activator mode ") + mode];
            }
        }
    }
    for (const auto& [what, count] : uses) EXPECT_GE(count, 2) << what << " is played " << count << " times";
}

// Every raced level is a proper stretch: 8 to 16 rooms, and its fastest rival (the clean route's
// recording; the recorder makes sure none is faster) takes 30 to 75 seconds from its first frame to
// the finish.
TEST_F(PackCoverageTest, EveryRacedLevelHasEightToSixteenRoomsAndACleanRunOfThirtyToSeventyFiveSeconds) {
    ASSERT_EQ(pack->Levels().size(), 12u);
    for (const LevelViewData& view : pack->Levels()) {
        const LevelTemplate& level = view.LevelInfo();
        LevelMap map = loader.Load(levels / level.map);
        EXPECT_GE(map.rooms.size(), 8u) << level.levelId;
        EXPECT_LE(map.rooms.size(), 16u) << level.levelId;
        double fastest = 1e9;
        for (const std::string& file : level.botGhostsPatterns) {
            RecordingFormat::Result read = RecordingFormat::Load(level.levelsFolder / file);
            const auto* recording = std::get_if<RecordingData>(&read);
            ASSERT_NE(recording, nullptr) << std::get<RecordingFormat::Error>(read).Describe();
            fastest = std::min(fastest, static_cast<double>(recording->frames.back().timestamp -
                                                            recording->frames.front().timestamp));
        }
        EXPECT_GE(fastest, 30.0) << level.levelId;
        EXPECT_LE(fastest, 75.0) << level.levelId;
    }
}

}  // namespace
}  // namespace Lumiro::LevelManagement
