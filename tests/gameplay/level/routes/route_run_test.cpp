/*
 * Plays routes through the race fixture in the real engine, at three frame rates, and checks the
 * outcome, the recording and the error of a run that gets stuck. Play connects the pieces: it
 * loads the level, lets the route's player steer the cat, and alternates the rig's frames with the
 * run's updates until the run is done. The last test stands apart and asks only how
 * LevelRouteWorld finds the position of a named object.
 */
#include "gameplay/level/routes/route_run.h"
#include "../level_rig.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/rivals/recording/recording_format.h"

namespace Lumiro::LevelManagement::level_testing {
namespace {

/// Three ways through the race fixture: spikes lie at x 19 to 20, the checkpoint at 15, the finish
/// from 36 on.
const char* RaceRoutes = R"({ "routes": [
  { "name": "clean", "skill": "clean", "steps": [
      {"run": "right", "until": {"x": 17.4, "grounded": true}}, {"jump": 0.35}, {"run": "right"} ] },
  { "name": "hesitant", "skill": "hesitant", "steps": [
      {"run": "right", "until": {"x": 8}}, {"waitFor": 0.8},
      {"run": "right", "until": {"x": 17.4, "grounded": true}}, {"jump": 0.35}, {"run": "right"} ] },
  { "name": "sloppy", "skill": "sloppy", "steps": [
      {"run": "right", "until": {"dead": true}}, {"wait": {"dead": false}}, {"run": "right"} ] },
  { "name": "lost", "skill": "clean", "steps": [
      {"run": "right", "until": {"x": 5}}, {"wait": {"y_above": 30}} ] }
] })";

class RouteRunTest : public LevelRig, public ::testing::WithParamInterface<double> {
protected:
    LevelRoutes routes = RouteLoader::Parse(RaceRoutes, "race.routes.json");

    void SetUp() override {
        LevelRig::SetUp();
        fps = GetParam();
        CompleteGuide();
    }

    /// Loads the level and plays one route to its end.
    std::unique_ptr<RouteRun> Play(const char* name, RouteRun::Settings settings = {}) {
        LoadLevel();
        // Built after LoadLevel because it works on the loaded level. It lives on the heap so that
        // its player, whose address goes to the movement, stays in place when the run is returned.
        auto run = std::make_unique<RouteRun>(*engine, *routes.Find(name), settings);
        Movement().SetInputProvider(&run->Player());
        // Stops after 200 simulated seconds, 6000 frames at 30 a second, so a run that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 200 * fps && !run->Done(); ++i) {
            Frame();
            run->Update();
        }
        // An EXPECT, since the ASSERT macros return without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(run->Done());
        Movement().SetInputProvider(&input);  // the cat lives on after the run
        return run;
    }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, RouteRunTest, ::testing::Values(30.0, 60.0, 144.0));

TEST_P(RouteRunTest, RoutesOfEachSkillReachTheFinishAndRecordFromStartToFinish) {
    std::map<std::string, double> times;
    for (const char* name : {"clean", "hesitant", "sloppy"}) {
        SCOPED_TRACE(name);
        auto run = Play(name);
        EXPECT_EQ(run->Error(), "");
        EXPECT_EQ(run->Deaths(), std::string(name) == "sloppy" ? 1 : 0);
        RecordingData recording = run->Recording();
        EXPECT_GT(recording.frames.size(), 10u);
        auto marks = LevelMarks::Of(*engine);
        ASSERT_TRUE(marks);
        std::vector<std::string> problems = marks->Check(recording);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        bool died = false;
        for (const RecordingFrame& f : recording.frames) died = died || f.isDeath;
        // The deaths counted by the run and the death marks in its frames have to agree, in both
        // directions.
        EXPECT_EQ(died, run->Deaths() > 0);
        times[name] = run->FinishSeconds();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // The hesitant route is the clean one with a stop of 0.8 s at x 8, while the sloppy one loses
    // more by dying and coming back.
    EXPECT_LT(times["clean"], times["hesitant"]);
    EXPECT_LT(times["hesitant"], times["sloppy"]);
}

TEST_P(RouteRunTest, ARouteThatStallsFailsNamingItsStepAndWhereTheCatIs) {
    // The route stops at x 5 and then waits for a height the cat doesn't reach by standing there.
    // The expected text ends at "(5." because the exact place where it comes to rest may differ
    // with the frame rate.
    auto run = Play("lost", {.record = false, .timeLimit = 5.0});
    EXPECT_EQ(run->Error().rfind("route \"lost\" did not reach the finish within 5 s: it was at step 2 (wait "
                                 "until y above 30), the cat at (5.",
                                 0),
              0u)
        << run->Error();
}

TEST_P(RouteRunTest, TheRecorderWritesTheSameFileEveryTime) {
    std::string texts[2];
    for (std::string& text : texts) {
        // Worked out inside the loop, as SetUp below gives the rig a fresh data folder.
        std::filesystem::path file = root / "clean.json";
        auto run = Play("clean", {.saveTo = file});
        ASSERT_EQ(run->Error(), "");
        auto loaded = RecordingFormat::Load(file);
        ASSERT_TRUE(std::holds_alternative<RecordingData>(loaded));
        // What was saved must read back equal to the recording in memory, so no field may lose
        // precision in the file.
        EXPECT_EQ(std::get<RecordingData>(loaded), run->Recording());
        text = RecordingFormat::ToText(run->Recording());
        // A fresh engine and data folder for the second run.
        TearDown();
        SetUp();
    }
    EXPECT_EQ(texts[0], texts[1]);
}

using LevelRouteWorldTest = LevelRig;

TEST_F(LevelRouteWorldTest, AnswersWhereANamedObjectOrItsMovingPartIs) {
    LoadLevel();
    LevelRouteWorld world(*engine);
    // The middle of the spikes, which lie from x 19 to 20.
    EXPECT_EQ(world.ObjectPosition("spikes"), std::optional<engine::Vec2>(engine::Vec2(19.5f, 1.25f)));
    EXPECT_FALSE(world.ObjectPosition("nothing"));

    // A mover keeps its place; its body, a child, is what moves.
    engine::Object& lift = engine->GetWorld().ActiveScene().CreateObject("lift");
    lift.SetPosition({30.f, 2.f});
    engine::Object& body = lift.CreateChild("Movable");
    engine::RigidbodySettings kinematic;
    kinematic.type = engine::BodyType::Kinematic;
    body.Add<engine::Rigidbody>(kinematic);
    // Positions set on a child are in world units here: the answer expected below is (33, 4), not
    // the sum with its parent's (30, 2).
    body.SetPosition({33.f, 4.f});
    Frame();
    EXPECT_EQ(world.ObjectPosition("lift"), std::optional<engine::Vec2>(engine::Vec2(33.f, 4.f)));
    lift.SetActive(false);
    // An inactive object gives no position, just like a name that doesn't exist.
    EXPECT_FALSE(world.ObjectPosition("lift"));
}

}  // namespace
}  // namespace Lumiro::LevelManagement::level_testing
