/*
 * Extends the level scene rig with a small catalogue written in the code, a one-shot hazard and
 * fake menus, so that tests can check what a level tells its surroundings. The base class drives
 * everything: its SetUp and scene building call the overrides here, and LoadLevel ends with
 * FindParts. The fakes share one journal, to which they append a line for each call, and tests
 * count exact lines in it. The pointers to the scene's parts stay null until LoadLevel has run.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/finish/participant_checks.h"
#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/level/progress/level_progress_tracker.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"
#include "level_scene_rig.h"

namespace Lumiro::LevelManagement::level_testing {

using Utilities::TimeSpan;

// Converts to the stopwatch's own duration type, so that tests can compare and add times written
// in milliseconds.
inline TimeSpan Ms(std::int64_t milliseconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds));
}

inline const std::filesystem::path FixtureFolder =
    std::filesystem::path(LUMIRO_SOURCE_DIR) / "tests/gameplay/level/fixtures";

/// The pack of the fixture maps: the guided level and two regular levels on the same race map layout.
inline const char* FixtureCatalogue = R"({
  "chapterName": "Fixture",
  "themes": [ { "theme": "Laboratory", "name": "Test Lab" } ],
  "guideLevel": { "id": "guide-fixture", "name": "Guide", "map": "guide.tmx" },
  "levels": [
    { "id": "race-fixture", "name": "Race", "map": "race.tmx", "difficulty": "Medium",
      "rewards": { "first": { "money": 300, "diamonds": 3, "stars": 100, "experience": 500 },
                   "second": { "money": 150, "diamonds": 2, "stars": 50, "experience": 250 } } }
  ]
})";

using ScriptedInput = HeldInput;

/// A hazard of the fixture map: kills the player once, then stays harmless.
struct TestSpikesSettings {};
class TestSpikes final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        // Once used, the spikes let the cat through. A cat that respawns in front of them must
        // pass them to reach the finish, and would otherwise die there again and again.
        if (used) return;
        Character::CharacterObject* cat = FindPlayerOf(other);
        // A touch by something that is no player, or by a player without a death part, leaves the
        // spikes armed.
        if (!cat || !cat->GetDeath()) return;
        // Set before Die is called, so a further trigger event raised during the death finds the
        // spikes already used.
        used = true;
        cat->GetDeath()->Die(GetObject());
    }
    bool used = false;
};

/// What the level calls of the menus, written down.
struct Journal {
    // Lines are appended in the order of the calls and are not cleared by the rig, so counts cover
    // the whole test.
    std::vector<std::string> lines;
    // Matches whole lines: "level_start 2 ''" is counted, but "level_start 2" would not match it.
    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};
// Holds the journal by reference, as the other fakes do, so the journal has to outlive it.
struct FakeRunResultView final : UI::IRunResultView {
    Journal& journal;
    explicit FakeRunResultView(Journal& j) : journal(j) {}
    void Initialize() override { journal.lines.emplace_back("podium initialize"); }
    void UpdateState() override { journal.lines.emplace_back("podium update"); }
    void Show() override { journal.lines.emplace_back("podium show"); }
    // Switching on and switching off give different lines, so a test can count one without the
    // other.
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "podium on" : "podium off"); }
};
struct FakeWinPanelView final : UI::IWinPanelView {
    Journal& journal;
    explicit FakeWinPanelView(Journal& j) : journal(j) {}
    void Initialize() override { journal.lines.emplace_back("panel initialize"); }
    void Show() override { journal.lines.emplace_back("panel show"); }
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "panel on" : "panel off"); }
};
struct FakeProgressView final : UI::ILevelProgressView {
    Journal& journal;
    explicit FakeProgressView(Journal& j) : journal(j) {}
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "experience on" : "experience off"); }
};
struct FakeAnalytics final : ILevelAnalytics {
    Journal& journal;
    explicit FakeAnalytics(Journal& j) : journal(j) {}
    void LevelStart(int level, std::string_view context) override {
        // The quotes keep an empty context visible: level 2 without a context is written as
        // level_start 2 ''.
        journal.lines.push_back(fmt::format("level_start {} '{}'", level, context));
    }
    void LevelComplete(int level, std::string_view context) override {
        journal.lines.push_back(fmt::format("level_complete {} '{}'", level, context));
    }
};

/// The level scene of LevelSceneRig with the fixture catalogue, its test spikes, the race progress and
/// the guided level's lessons, and fake menus that write down what the level calls.
struct LevelRig : LevelSceneRig {
    // Declared before the fakes because their constructors take a reference to it.
    Journal journal;
    FakeRunResultView podium{journal};
    FakeWinPanelView panel{journal};
    FakeProgressView experience{journal};
    FakeAnalytics analytics{journal};
    int sparks = 0;  ///< Checkpoint effects spawned.

    // The scene's parts, found after the load.
    Progress::LevelProgressTracker* progress = nullptr;
    GuideRoomsTracker* guide = nullptr;
    Character::CharactersRoomTracker* rooms = nullptr;

    // The base comes first, since it creates the repository whose profile is named here.
    void SetUp() override {
        LevelSceneRig::SetUp();
        repository->Profile().SetName("Mia");
    }

    // For tests that need a level to be there: a missing one becomes an exception, while
    // CurrentLevel passes the null pointer on.
    [[nodiscard]] LevelInfo& Level() const {
        LevelInfo* level = CurrentLevel();
        if (!level) throw std::logic_error("no level built");
        return *level;
    }
    // Goes through the scene's container, so it needs LoadLevel first.
    [[nodiscard]] GlobalLevelsData& LevelsData() const { return sceneContainer->Resolve<GlobalLevelsData>(); }
    // Asks the application's container instead of the scene's.
    [[nodiscard]] GlobalLevelsData& LevelsDataOfApp() const {
        return app->GetContainer().Resolve<GlobalLevelsData>();
    }
    [[nodiscard]] engine::Preferences& Preferences() const { return engine->GetPreferences(); }
    // Call it after SetUp, which creates the preferences storage, and before LoadLevel if the
    // scene's start-up is to see the guide as done.
    void CompleteGuide() { Corvel::PlayerPrefsStorage::SetGuideLevelComplete(); }

protected:
    [[nodiscard]] std::filesystem::path MapFolder() const override { return FixtureFolder; }
    [[nodiscard]] std::shared_ptr<LevelsPack> LoadPack(const std::filesystem::path& maps) override {
        // Parses the catalogue from the string above, so no catalogue file is read; the maps it
        // names belong to the fixture folder.
        return LevelsPackLoader(maps).Parse(FixtureCatalogue, "levels.json");
    }
    void RegisterMapTypes(MapTypeRegistry& types) override {
        // Objects of type "TestSpikes" are accepted as rectangles, and the rectangle's size
        // becomes the size of the collider.
        types.Register<TestSpikesSettings>("TestSpikes")
            .Shapes(MapShape::Rectangle)
            .Build([](LevelMapBuildContext& context, const MapObject& object) {
                engine::Object& o = context.CreateObject(object);
                engine::ColliderSettings trigger;
                // As a trigger the box reports the touch through OnTriggerEnter without blocking
                // the cat's way.
                trigger.isTrigger = true;
                o.Add<engine::BoxCollider>(object.size, trigger);
                o.Add<TestSpikes>();
            });
    }
    void RegisterTemplates(engine::World& world) override {
        // The template adds nothing to its object. Its body runs whenever one is created, which is
        // what makes the counter equal the number of effects.
        world.RegisterTemplate("TestSpark", [this](engine::Object&) { ++sparks; });
    }
    void AddSystems(engine::Object& systems, engine::SceneContext& sceneContext) override {
        // The tracker is created before its installer, which takes a reference to it.
        auto& progressTracker = systems.Add<Progress::LevelProgressTracker>();
        systems.Add<GuideRoomsTracker>();
        sceneContext.AddInstaller<Installers::ProgressInstaller>(progressTracker);
    }
    // Replaces the base version instead of adding to it, so all four interfaces have to be bound
    // here.
    void BindViews(engine::Container& c) override {
        c.Bind<UI::IRunResultView>().FromInstance(podium);
        c.Bind<UI::IWinPanelView>().FromInstance(panel);
        c.Bind<UI::ILevelProgressView>().FromInstance(experience);
        c.Bind<ILevelAnalytics>().FromInstance(analytics);
    }
    void FindParts(engine::Scene& s) override {
        progress = s.FindFirst<Progress::LevelProgressTracker>();
        guide = s.FindFirst<GuideRoomsTracker>();
        // The room tracker comes from the container and not from a search of the scene; LoadLevel
        // has set sceneContainer by the time it calls this.
        rooms = &sceneContainer->Resolve<Character::CharactersRoomTracker>();
    }
};

}  // namespace Lumiro::LevelManagement::level_testing
