/*
 * Records rival runs from a small set of routes and looks at what ends up on disk and in the
 * report. The fixture is also the host that the maker drives, so Record and Check load levels,
 * advance frames and steer the cat through the overrides below. Two folders are in play: the rig's
 * own data, renewed at each load, and a levels folder with the map, its routes and the catalogue,
 * which has to last from Record to a later Check. The tests then change the routes between calls
 * and compare problems and files.
 */
#include <fstream>
#include <sstream>

#include "../level_rig.h"
#include "gameplay/level/routes/rival_recording_maker.h"

namespace Lumiro::LevelManagement::level_testing {
namespace {

const char* Routes = R"({ "routes": [
  { "name": "clean", "skill": "clean", "steps": [
      {"run": "right", "until": {"x": 17.4, "grounded": true}}, {"jump": 0.35}, {"run": "right"} ] },
  { "name": "oops", "skill": "sloppy", "steps": [
      {"run": "right", "until": {"dead": true}}, {"wait": {"dead": false}}, {"run": "right"} ] }
] })";

/// The level rig as the maker's host: each load is a fresh engine on a fresh data folder, as in the
/// game, steered through the cat's movement. The levels folder outlives the loads.
class RivalRecordingMakerTest : public LevelRig, public IRouteLevelHost {
protected:
    std::filesystem::path folder;
    std::filesystem::path levels;
    std::filesystem::path catalogue;
    std::shared_ptr<LevelsPack> fixturePack;

    void SetUp() override {
        LevelRig::SetUp();
        // Holds a pointer of its own, so the pack handed to Maker stays alive whatever the rig
        // does with its pointer during the reloads.
        fixturePack = pack;
        // A sibling of the rig's root rather than a child, so it is a separate tree that this
        // fixture creates and removes itself.
        folder = root.string() + "-levels";
        levels = folder / "levels";
        std::filesystem::create_directories(levels);
        std::filesystem::copy_file(FixtureFolder / "race.tmx", levels / "race.tmx");
        std::filesystem::copy_file(FixtureFolder / "guide.tmx", levels / "guide.tmx");
        catalogue = folder / "levels.json";
        Write(catalogue, FixtureCatalogue);
        Write(levels / "race.routes.json", Routes);
    }
    void TearDown() override {
        LevelRig::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when Write
    // returns and can be read back at once.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file that can't be opened reads as empty text instead of failing.
    static std::string Read(const std::filesystem::path& file) {
        std::stringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
    std::shared_ptr<LevelsPack> StoredPack() const { return LevelsPackLoader(levels).Load(catalogue); }

    engine::Engine& GetEngine() override { return *engine; }
    std::string LoadLevel(int) override {
        // The rig's versions are named explicitly here. The overrides in this class would delete
        // the levels folder and build it again in the middle of a Record.
        LevelRig::TearDown();
        clock = engine::SimulatedClock();  // a new game's clock starts at 0
        LevelRig::SetUp();
        CompleteGuide();
        LevelRig::LoadLevel();
        return HasCat() ? "" : "no cat";
    }
    void Frame() override { LevelRig::Frame(); }
    void Steer(Character::ICharacterInputProvider* steering) override {
        // Null gives control back to the rig's input, so the movement doesn't keep pointing at a
        // route's player after the route is over.
        Movement().SetInputProvider(steering ? steering : &input);
    }
    RivalRecordingMaker Maker(const LevelsPack& levelsPack) {
        return RivalRecordingMaker(*this, levelsPack, {.levelsFolder = levels, .catalogueFile = catalogue});
    }
};

TEST_F(RivalRecordingMakerTest, RecordsEveryRouteListsThemInTheCatalogueAndChecksThemAfterwards) {
    auto report = Maker(*fixturePack).Record(0);
    ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_EQ(report.outcomes.size(), 2u);
    EXPECT_EQ(report.outcomes[0].file, "race/clean.json");
    EXPECT_EQ(report.outcomes[1].deaths, 1);
    EXPECT_TRUE(std::filesystem::exists(levels / "race/oops.json"));
    EXPECT_FALSE(std::filesystem::exists(levels / "race/oops.json.new"));
    // Read anew from disk, because fixturePack was loaded before Record wrote the new list into
    // the catalogue.
    auto stored = StoredPack();
    EXPECT_EQ(stored->GetLevelById(0).LevelInfo().botGhostsPatterns,
              (std::vector<std::string>{"race/clean.json", "race/oops.json"}));

    auto checked = Maker(*stored).Check(0);
    EXPECT_TRUE(checked.problems.empty()) << checked.problems.front();

    // A route changed since its recording was made: the check names the stale file.
    std::string changed = Routes;
    // The first "17.4" is in the clean route, whose jump now starts 0.4 units earlier. The oops
    // route is untouched, which is why exactly one problem is expected.
    changed.replace(changed.find("17.4"), 4, "17.0");
    Write(levels / "race.routes.json", changed);
    checked = Maker(*stored).Check(0);
    ASSERT_EQ(checked.problems.size(), 1u);
    EXPECT_EQ(
        checked.problems[0].rfind("race-fixture: race/clean.json is not what route \"clean\" records now", 0),
        0u)
        << checked.problems[0];
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RivalRecordingMakerTest, WritesNothingWhenARouteBreaksTheRules) {
    std::string careless = Routes;
    // The 8 characters replaced are the word with both its quotes. Only the skill changes, so the
    // route "oops" still runs into the spikes and dies once.
    careless.replace(careless.find("\"sloppy\""), 8, "\"clean\"");  // a clean route that dies
    Write(levels / "race.routes.json", careless);
    auto report = Maker(*fixturePack).Record(0);
    ASSERT_FALSE(report.problems.empty());
    EXPECT_EQ(report.problems[0],
              "race-fixture: route \"oops\" is clean but died 1 time(s); fix its steps or call it sloppy");
    // The route "clean" comes first and breaks no rule, yet it leaves neither a recording nor a
    // .new file: one bad route holds back the whole level.
    EXPECT_FALSE(std::filesystem::exists(levels / "race/clean.json"));
    EXPECT_FALSE(std::filesystem::exists(levels / "race/clean.json.new"));
    EXPECT_EQ(Read(catalogue), FixtureCatalogue);

    std::filesystem::remove(levels / "race.routes.json");
    report = Maker(*fixturePack).Check(0);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0],
              "race-fixture: it has no routes; write race.routes.json beside its map (see docs/levels.md, "
              "\"Routes\")");
}

}  // namespace
}  // namespace Lumiro::LevelManagement::level_testing
