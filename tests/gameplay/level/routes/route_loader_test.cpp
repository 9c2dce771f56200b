/*
 * Feeds route files to the parser as text and checks both sides of its contract. The first test
 * reads one file that uses each kind of step and compares the resulting fields, defaults,
 * descriptions and lookups. The second runs a table of faulty files, each of which has to end in a
 * RouteError that tells the writer where the fault is and how to put it right. No engine or file
 * on disk is needed, since the file name is only passed along for the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/level/routes/route_loader.h"

namespace Lumiro::LevelManagement {
namespace {

using Kind = RouteStep::Kind;

TEST(RouteLoaderTest, ReadsEveryKindOfStepWithItsDefaults) {
    LevelRoutes routes = RouteLoader::Parse(R"({ "routes": [
        { "name": "clean", "skill": "clean", "label": "straight through", "steps": [
            {"run": "right", "until": {"x": 12.5, "grounded": true}},
            {"jump": 0.3},
            {"wait": {"near": "lift", "within": 1.5}},
            {"jumpWhen": {"object": "lift", "x_below": 14}},
            {"waitFor": 0.4},
            {"run": "left", "until": {"y_above": 4}},
            {"run": "none"} ] },
        { "name": "oops_2", "skill": "sloppy", "steps": [ {"run": "right", "until": {"dead": true}} ] } ] })",
                                            "lab_1.routes.json");
    ASSERT_EQ(routes.routes.size(), 2u);
    EXPECT_EQ(routes.file, "lab_1.routes.json");
    const Route& clean = routes.routes[0];
    EXPECT_EQ(clean.label, "straight through");
    EXPECT_EQ(clean.skill, RouteSkill::Clean);
    ASSERT_EQ(clean.steps.size(), 7u);
    EXPECT_EQ(clean.steps[0].kind, Kind::Run);
    // Directions are signs: right is 1, left is -1 (step 5 below).
    EXPECT_EQ(clean.steps[0].direction, 1);
    // Compared exactly because 12.5 has an exact binary form; values such as 0.3 don't, hence the
    // FLOAT_EQ checks.
    EXPECT_EQ(clean.steps[0].condition->x, 12.5f);
    EXPECT_EQ(clean.steps[0].condition->grounded, true);
    EXPECT_EQ(clean.steps[1].kind, Kind::Jump);
    EXPECT_FLOAT_EQ(clean.steps[1].seconds, 0.3f);
    EXPECT_EQ(clean.steps[2].condition->near, "lift");
    EXPECT_FLOAT_EQ(clean.steps[2].condition->within, 1.5f);
    EXPECT_EQ(clean.steps[3].kind, Kind::JumpWhen);
    EXPECT_FLOAT_EQ(clean.steps[3].seconds, 0.35f);  // a full jump unless "hold" says otherwise
    EXPECT_EQ(clean.steps[3].condition->object, "lift");
    EXPECT_EQ(clean.steps[4].kind, Kind::WaitFor);
    EXPECT_EQ(clean.steps[5].direction, -1);
    // A run without "until" carries no condition at all, so code that reads the condition has to
    // test for it first.
    EXPECT_FALSE(clean.steps[6].condition);
    // The text joins the default hold of 0.35 s with the object's test, although the file gives
    // only the test.
    EXPECT_EQ(clean.steps[3].Describe(), "jump 0.35 s when lift x below 14");
    EXPECT_EQ(routes.Find("oops_2")->skill, RouteSkill::Sloppy);
    // An unknown name gives a null pointer, not an exception, so callers have to check the result.
    EXPECT_EQ(routes.Find("nope"), nullptr);
    EXPECT_EQ(LevelRoutes::FileBeside("assets/levels/lab_1.tmx"), "assets/levels/lab_1.routes.json");
}

TEST(RouteLoaderTest, RefusesABadFileNamingTheRouteTheStepAndTheFix) {
    struct Case {
        // Text without '!' is put in as the value of "steps" of an otherwise valid route, so "[]"
        // tests an empty list of steps and nothing else.
        const char* steps;  // the steps of route "a", or a whole file when it starts with '!'
        // A fragment that may stand anywhere in the error, which lets a row check only the part
        // that matters to it.
        const char* message;
    };
    // Places are counted from 1 in the messages: the bad "jump" is the second entry and is
    // reported as step 2. A route whose name is itself invalid is called by its number, "route
    // #1". The wording is part of the expectation, so a change to a message in the loader needs
    // the same change here.
    const Case cases[] = {
        {"!{\"routes\": [", "lab.routes.json: line 1"},
        {"!{\"routes\": []}", "lab.routes.json: \"routes\" should be a list of at least one route"},
        {"!{\"routes\": [{\"name\": \"a b\", \"skill\": \"clean\", \"steps\": [{\"run\": \"right\"}]}]}",
         "lab.routes.json: route #1: \"name\" should be letters, digits"},
        {"!{\"routes\": [{\"name\": \"a\", \"steps\": [{\"run\": \"right\"}]}]}",
         "route \"a\": \"skill\" is missing; write \"clean\", \"hesitant\" or \"sloppy\""},
        {"!{\"routes\": [{\"name\": \"a\", \"skill\": \"clean\", \"steps\": [{\"run\": \"right\"}]},"
         " {\"name\": \"a\", \"skill\": \"clean\", \"steps\": [{\"run\": \"right\"}]}]}",
         "route \"a\": the name is used by an earlier route"},
        {"[]", "route \"a\": \"steps\" should be a list of at least one step"},
        {"[{\"run\": \"right\"}, {\"jump\": \"long\"}]",
         "route \"a\", step 2: \"jump\" should be a number, not \"long\"; write {\"jump\": 0.35}"},
        {"[{\"jump\": 9}]", "step 1: \"jump\" is 9; keep it from 0.02 to 5"},
        {"[{\"run\": \"up\"}]", "step 1: \"run\" should be \"left\", \"right\" or \"none\", not \"up\""},
        {"[{\"run\": \"right\", \"jump\": 0.3}]",
         "step 1: the step has both \"run\" and \"jump\"; split it into two steps"},
        {"[{\"walk\": \"right\"}]", "step 1: the step {\"walk\":\"right\"} says nothing to do"},
        {"[{\"run\": \"right\", \"untill\": {\"x\": 3}}]", "a \"run\" step has an unknown member \"untill\""},
        {"[{\"wait\": {}}]", "step 1: the condition of \"wait\" tests nothing"},
        {"[{\"wait\": {\"X\": 3}}]", "the condition of \"wait\" has an unknown member \"X\""},
        {"[{\"wait\": {\"within\": 3}}]", "\"within\" goes with \"near\""},
        {"[{\"wait\": {\"object\": \"lift\"}}]",
         "add a test such as {\"object\": \"lift\", \"x_below\": 14}"},
        {"[{\"jumpWhen\": {\"grounded\": \"yes\"}}]", "\"grounded\" should be true or false, not \"yes\""},
    };
    for (const Case& c : cases) {
        std::string text =
            c.steps[0] == '!'
                ? std::string(c.steps + 1)
                : std::string(R"({"routes": [{"name": "a", "skill": "clean", "steps": )") + c.steps + "}]}";
        try {
            (void)RouteLoader::Parse(text, "lab.routes.json");
            // Reached only when Parse returns normally. The failure isn't fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const RouteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << "\n  should say: " << c.message;
            // With 0 as its last argument rfind looks only at the start, so this asks that each
            // message begins with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("lab.routes.json", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace Lumiro::LevelManagement
