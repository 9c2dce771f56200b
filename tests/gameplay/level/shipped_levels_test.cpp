#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../objects/objects_rig.h"
#include "engine/storage/preferences.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;

/// One stretch of a scripted run: the stick steered to `x` (or held at `force`), the jump button held
/// for `jumpFor` seconds from the leg's start, until `until` holds.
struct Leg {
    std::string what;
    std::optional<float> x;  ///< Steer here.
    float force = 0.f;       ///< The stick when there is no `x`, -1 (left) to 1 (right).
    double jumpFor = 0.0;    ///< Seconds (0: not pressed).
    std::function<bool()> until;
    double timeout = 8.0;  ///< Seconds.
};

/// The shipped maps of assets/levels, loaded with the game's full registry of map types and played by
/// the real cat from a script. Map positions are the .tmx's: one unit a tile, y up from the bottom.
class ShippedLevelTest : public ObjectsRig {
public:
    explicit ShippedLevelTest(const char* map, const char* id) {
        folder = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels";
        mapFile = map;
        guideMap = "guide.tmx";
        levelId = id;
        countdown = 3.f;
    }

    void SetUp() override {
        ObjectsRig::SetUp();
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            // The loader's warnings name the map file.
            if (kind == engine::LogKind::Warning && message.find(".tmx") != std::string_view::npos)
                warnings.push_back(engine::Log::StripTags(message));
        });
    }

    void LoadGuided() {
        engine->GetPreferences().DeleteKey(Corvel::PlayerPrefsStorage::GUIDE_LEVEL_COMPLETE);
        LoadLevel();
    }

    LevelManagement::LevelStatesHandler& Handler() const {
        auto* handler = engine->GetWorld().ActiveScene().FindFirst<LevelManagement::LevelStatesHandler>();
        if (!handler) throw std::logic_error("no level conductor");
        return *handler;
    }

    /// Runs to `x`.
    Leg RunTo(const std::string& what, float x) {
        return {what, x, 0.f, 0.0, [this, x] { return std::abs(CatPosition().x - x) < 0.25f; }};
    }
    /// Jumps (held to the top) towards `x`, until standing there at `floor` or higher.
    Leg JumpTo(const std::string& what, float x, float floor) {
        auto frames = std::make_shared<int>(0);
        return {what, x, 0.f, 0.45, [this, x, floor, frames] {
                    return ++*frames > 12 && Movement().CharacterOnGround() &&
                           std::abs(CatPosition().x - x) < 0.3f && CatPosition().y > floor - 0.35f;
                }};
    }
    /// Holds the stick at `force` (and jump for `jumpFor` seconds) until `until`.
    Leg Hold(const std::string& what, float force, double jumpFor, std::function<bool()> until,
             double timeout = 8.0) {
        return {what, std::nullopt, force, jumpFor, std::move(until), timeout};
    }
    /// Holds right (and jump for `jumpFor` seconds) until standing beyond `x`.
    Leg LandBeyond(const std::string& what, float x, double jumpFor) {
        return Hold(what, 1.f, jumpFor,
                    [this, x] { return CatPosition().x > x && Movement().CharacterOnGround(); });
    }
    Leg Wait(const std::string& what, double seconds) {
        auto left = std::make_shared<double>(seconds);
        return Hold(
            what, 0.f, 0.0, [this, left] { return (*left -= 1.0 / fps) <= 0.0; }, seconds + 1.0);
    }
    /// The moving part of the map object of that name (a mover's saw or platform), or the object.
    [[nodiscard]] Vec2 ObjectPosition(const std::string& name) const {
        engine::Object& o = Named(name);
        if (auto* body = o.GetInChildren<engine::Rigidbody>()) return body->GetObject().Position2();
        return o.Position2();
    }
    /// Stands still until the saw of that name is high above the floor at its foot.
    Leg WaitForSawUp(const std::string& what, const std::string& saw, float above) {
        return Hold(what, 0.f, 0.0, [this, saw, above] { return ObjectPosition(saw).y > above; });
    }
    [[nodiscard]] bool Finished() const { return Handler().IsLevelFinished(); }

    [[nodiscard]] LevelManagement::LevelInfo& Level() const {
        auto* level = sceneContainer->Resolve<LevelManagement::LevelSwitcher>().CurrentLevelInstance();
        if (!level) throw std::logic_error("no level built");
        return *level;
    }

    /// The rooms the cat enters from now on, by name.
    std::shared_ptr<std::vector<std::string>> FollowRooms() {
        auto names = std::make_shared<std::vector<std::string>>();
        roomChanges =
            sceneContainer->Resolve<Character::CharactersRoomTracker>().OnCharacterChangeRoom().Connect(
                [names](Room::RoomInfo* room) {
                    if (room) names->push_back(room->GetObject().Name());
                });
        return names;
    }

    /// Brings the cat back at every checkpoint in turn and lets it stand there: nothing may kill it.
    void ExpectEveryCheckpointSafe() {
        int* deaths = CountDeaths();
        auto& loader = Checkpoints();
        std::vector<LevelManagement::Checkpoint*> all = Level().Checkpoints();
        all.push_back(loader.StartCheckpoint());
        for (LevelManagement::Checkpoint* checkpoint : all) {
            loader.SetCurrentCheckpoint(checkpoint);
            loader.LoadFromCheckpoint();
            input = {};
            Run(4.0);
            const Vec2 at = checkpoint->GetObject().Position2();
            EXPECT_EQ(*deaths, 0) << checkpoint->GetObject().Name();
            EXPECT_NEAR(CatPosition().x, at.x, 0.5f) << checkpoint->GetObject().Name();
            EXPECT_NEAR(CatPosition().y, at.y, 0.5f) << checkpoint->GetObject().Name();
            *deaths = 0;
        }
    }

    /// Plays the legs in order; false (with the trace in `log`) as soon as one times out or the cat
    /// dies when `deathsAllowed` is used up.
    bool Play(const std::vector<Leg>& legs, int deathsAllowed = 0) {
        int* deaths = CountDeaths();
        engine::ScopedConnection killers = Cat().GetDeath()->Died.Connect([this](engine::Object& killer) {
            log += fmt::format("\nkilled by '{}' at {:.2f},{:.2f}", killer.Name(), CatPosition().x,
                               CatPosition().y);
        });
        for (const Leg& leg : legs) {
            int frames = 0;
            while (!leg.until()) {
                input.force = leg.x ? std::clamp((*leg.x - CatPosition().x) * 1.5f, -1.f, 1.f) : leg.force;
                input.jump = frames < static_cast<int>(leg.jumpFor * fps + 0.5);
                Frame();
                ++frames;
                if (frames % 15 == 0) log += fmt::format("  {:.2f},{:.2f}", CatPosition().x, CatPosition().y);
                if (*deaths > deathsAllowed) {
                    log += fmt::format("\ndied in '{}' at {:.2f},{:.2f}", leg.what, CatPosition().x,
                                       CatPosition().y);
                    return false;
                }
                if (frames > leg.timeout * fps) {
                    log += fmt::format("\n'{}' timed out at {:.2f},{:.2f}", leg.what, CatPosition().x,
                                       CatPosition().y);
                    return false;
                }
            }
            log += fmt::format("\n'{}' done at {:.2f},{:.2f} after {:.2f} s", leg.what, CatPosition().x,
                               CatPosition().y, frames / fps);
        }
        input = {};
        return true;
    }

    std::string log;
    std::vector<std::string> warnings;
    engine::ScopedConnection roomChanges;
};

class GuideLevelTest : public ShippedLevelTest {
public:
    GuideLevelTest() : ShippedLevelTest("lab_1.tmx", "lab-1") {}
};

TEST_F(GuideLevelTest, TheGuidedLevelIsPlayedFromStartToFinish) {
    LoadGuided();
    ASSERT_TRUE(errors.empty()) << FirstError();
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    auto rooms = FollowRooms();
    const std::vector<Leg> route = {
        RunTo("run to the bench", 21.3f),
        JumpTo("over the bench", 28.f, 1.f),
        RunTo("to the step", 30.8f),
        JumpTo("up the step", 35.6f, 2.8f),
        JumpTo("over the kerb", 37.2f, 2.8f),
        Hold("push the crate to the wall", 1.f, 0.0,
             [this] { return Named("training crate").Position2().x > 44.f; }),
        JumpTo("onto the crate", 44.4f, 3.7f),
        JumpTo("up into the spike room", 48.5f, 6.4f),
        RunTo("to the first spikes", 51.5f),
        JumpTo("over them", 56.f, 6.4f),
        JumpTo("over the second spikes", 62.f, 6.4f),
        RunTo("onto the first ledge", 69.3f),
        JumpTo("first crumbler", 72.5f, 6.3f),
        JumpTo("second crumbler", 76.5f, 6.3f),
        JumpTo("third crumbler", 80.5f, 6.3f),
        JumpTo("last ledge", 84.5f, 6.3f),
        Hold("under the rocks", 1.f, 0.0, [this] { return CatPosition().x > 110.f; }),
        Hold(
            "bump the boxes", 1.f, 0.0, [this] { return CatPosition().x > 129.5f; }, 3.0),
        RunTo("back off", 124.5f),
        Wait("the blast", 3.0),
        Hold("to the finish", 1.f, 0.0, [this] { return Finished(); }),
    };
    EXPECT_TRUE(Play(route)) << log;
    EXPECT_TRUE(errors.empty()) << FirstError();  // Each lesson has a room of its own, met in the order the
                                                  // lessons build on each other.
    const std::vector<std::string> expected = {"jump room",     "crate room", "spike room",   "crumble room",
                                               "rockfall room", "tag room",   "blast tunnel", "exit room"};
    EXPECT_EQ(*rooms, expected);
    LevelManagement::LevelInfo& level = Level();
    const std::pair<Room::RoomInfo*, const char*> lessons[] = {
        {level.JumpUnlockRoom(), "jump room"},          {level.PushBoxRoom(), "crate room"},
        {level.DangerObstacleRoom(), "spike room"},     {level.BreakingPlatformRoom(), "crumble room"},
        {level.FallingObstacleRoom(), "rockfall room"}, {level.GraffitiUnlockRoom(), "tag room"},
        {level.ExplosiveBoxRoom(), "blast tunnel"},
    };
    for (const auto& [room, name] : lessons) {
        ASSERT_NE(room, nullptr) << name;
        EXPECT_EQ(room->GetObject().Name(), name);
    }
}

TEST_F(GuideLevelTest, NoCheckpointOfTheGuidedLevelStandsInHarmsWay) {
    LoadGuided();
    ExpectEveryCheckpointSafe();
}

class CoilRunTest : public ShippedLevelTest {
public:
    CoilRunTest() : ShippedLevelTest("lab_1.tmx", "lab-1") {}

    /// From the start to the fork: the shaft, the corridor, the tube and the gallery.
    std::vector<Leg> ToTheFork() {
        return {
            RunTo("to the pad", 9.8f),
            Hold(
                "bounce onto the shelf", 1.f, 0.1, [this] { return CatPosition().x > 17.6f; }, 3.0),
            RunTo("into the shaft", 24.3f),
            JumpTo("shaft step 1", 27.3f, 3.4f),
            JumpTo("shaft step 2", 31.5f, 5.8f),
            JumpTo("shaft step 3", 27.3f, 8.2f),
            JumpTo("shaft step 4", 31.5f, 10.6f),
            JumpTo("exit ledge", 25.5f, 13.f),
            RunTo("along the corridor", 15.3f),
            JumpTo("over the spikes", 10.5f, 13.f),
            RunTo("into the tube", 3.5f),
            Hold("up the ladder", 1.f, 3.0, [this] { return CatPosition().x > 7.f; }),
            RunTo("to the first saw", 13.5f),
            WaitForSawUp("the saw up", "first gallery saw", 27.2f),
            RunTo("to the second saw", 20.f),
            WaitForSawUp("the saw up", "second gallery saw", 26.f),
            RunTo("into the fork hall", 32.f),
        };
    }
    /// From the well to the finish: round the coil loop on its pads, then over the springboard.
    std::vector<Leg> FromTheWell() {
        return {
            LandBeyond("drop into the well and on", 76.6f, 0.0),
            LandBeyond("hop onto the bridge and bounce across", 93.f, 0.1),
            Hold("to the catwalk pad", 1.f, 0.0, [this] { return CatPosition().x > 95.3f; }),
            Hold("hop onto it", 1.f, 0.1, [this] { return CatPosition().y > 19.f; }),
            Hold("onto the catwalk", -1.f, 0.0,
                 [this] { return CatPosition().y > 19.2f && Movement().CharacterOnGround(); }),
            Hold("along the catwalk", -1.f, 0.0, [this] { return CatPosition().x < 87.f; }),
            Hold("hop onto the gap pad", -1.f, 0.1, [this] { return CatPosition().x < 84.f; }),
            Hold("up through the gap", 0.f, 0.0, [this] { return CatPosition().y > 23.5f; }),
            Hold("onto the top shelf", 1.f, 0.0,
                 [this] { return CatPosition().y > 22.9f && Movement().CharacterOnGround(); }),
            Hold("to the first spring", 1.f, 0.0, [this] { return CatPosition().x > 88.8f; }),
            LandBeyond("hop onto it", 90.6f, 0.05),
            Hold("to the second spring", 1.f, 0.0, [this] { return CatPosition().x > 92.3f; }),
            LandBeyond("hop onto it", 94.1f, 0.05),
            Hold("to the exit shelf", 1.f, 0.0, [this] { return CatPosition().x > 95.8f; }),
            LandBeyond("hop onto it", 97.6f, 0.05),
            Hold("through the door", 1.f, 0.0, [this] { return CatPosition().x > 101.f; }),
            Hold("down into the springboard hall", 0.f, 0.0,
                 [this] { return Movement().CharacterOnGround(); }),
            RunTo("to the springboard", 105.f),
            Leg{"hop onto the springboard and fly", 107.f, 0.f, 0.1,
                [this] { return CatPosition().x > 116.f && Movement().CharacterOnGround(); }},
            RunTo("to the last pad", 122.f),
            Leg{"bounce up to the finish lab", 125.f, 0.f, 0.1, [this] { return CatPosition().y > 18.9f; }},
            RunTo("to the podium", 134.f),
            JumpTo("podium step 1", 136.5f, 21.f),
            JumpTo("podium step 2", 140.5f, 23.4f),
            Hold("onto the podium and the finish", 1.f, 0.4, [this] { return Finished(); }),
        };
    }
    static std::vector<Leg> Join(std::vector<std::vector<Leg>> parts) {
        std::vector<Leg> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

TEST_F(CoilRunTest, CoilRunIsRacedOverTheHighRoadInUnderAMinute) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    const double start = engine->GetTime().time;
    const std::vector<Leg> highRoad = {
        JumpTo("fork step", 35.f, 24.4f),      JumpTo("fork ledge", 40.f, 26.f),
        RunTo("onto the high road", 46.8f),    JumpTo("first spring", 50.5f, 27.2f),
        JumpTo("second spring", 54.5f, 27.2f), JumpTo("off the springs", 59.f, 26.f),
    };
    std::shared_ptr<std::vector<std::string>> rooms = FollowRooms();
    EXPECT_TRUE(Play(Join({ToTheFork(), highRoad, FromTheWell()}))) << log;
    const double seconds = engine->GetTime().time - start;
    EXPECT_GT(seconds, 30.0);  // the script has no reaction time: a player's clean run is some seconds longer
    EXPECT_LT(seconds, 60.0);
    EXPECT_TRUE(errors.empty()) << FirstError();
    // The race's progress counts the rooms in map order: they are met in that order.
    const std::vector<std::string> expected = {
        "coil shaft", "return corridor", "ladder tube", "tube landing",     "slanted gallery", "fork hall",
        "high road",  "spring well",     "coil loop",   "springboard hall", "finish lab"};
    EXPECT_EQ(*rooms, expected);
    std::vector<std::string> mapOrder;
    for (const auto& room : Level().RoomsProvider().Rooms()) mapOrder.push_back(room->GetObject().Name());
    auto at = mapOrder.begin();
    for (const std::string& name : *rooms) {
        at = std::find(at, mapOrder.end(), name);
        EXPECT_NE(at, mapOrder.end()) << name << " comes before the room met ahead of it";
    }
}

TEST_F(CoilRunTest, NoCheckpointOfCoilRunStandsInHarmsWay) {
    LoadLevel();
    ExpectEveryCheckpointSafe();
}

// A fall on the high road's spikes comes back at the fork, where the low road also leads to the well.
TEST_F(CoilRunTest, AFallOnTheHighRoadComesBackAtTheForkAndTheLowRoadLeadsOn) {
    LoadLevel();
    const std::vector<Leg> fall = {
        JumpTo("fork step", 35.f, 24.4f),
        JumpTo("fork ledge", 40.f, 26.f),
        Hold("walk into the spikes", 1.f, 0.0, [this] { return CatDead(); }),
        Wait("the respawn", 1.5),
    };
    ASSERT_TRUE(Play(Join({ToTheFork(), fall}), 1)) << log;
    const Vec2 fork = Named("fork checkpoint").Position2();
    EXPECT_NEAR(CatPosition().x, fork.x, 0.3f);
    EXPECT_NEAR(CatPosition().y, fork.y, 0.3f);
    const std::vector<Leg> lowRoad = {
        Hold("drop onto the low road", 1.f, 0.0, [this] { return CatPosition().x > 47.f; }),
        RunTo("ride the belt", 53.3f),
        JumpTo("over the saw", 60.5f, 15.f),
    };
    EXPECT_TRUE(Play(Join({lowRoad, FromTheWell()}), 1)) << log;
    EXPECT_TRUE(errors.empty()) << FirstError();
}

}  // namespace
}  // namespace Lumiro::Objects::testing
