/*
 * Checks how rivals are made from a level's recordings and a list of profiles, how they are
 * announced, dressed and replayed, and what remains when an input is missing or bad. Most tests
 * wire a BotsCreator to the fixture's RaceEvents and raise LevelStarted, on which it builds its
 * rivals; RunStarted then sets them moving. The fixture's single room lets a test confirm that the
 * room tracker follows the same rivals. Recordings are written with distinct starting positions,
 * so a rival's place tells which file it got. The closing tests work a BotView by itself, without
 * a creator.
 */
#include "gameplay/rivals/replay/bots_creator.h"

#include <set>

#include "engine/storage/preferences.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/level/finish/finish_ranking.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "gameplay/rivals/race_events.h"
#include "gameplay/rivals/replay/silent_rival_figure.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "rivals_fixture.h"

namespace Lumiro::Bots {
namespace {

using Character::ViewState;

// The fixture fills in `rooms` once the level's objects exist. No start room is named, so a caller
// gets null there.
struct OneRoomLevel final : Character::ILevelRooms {
    const Room::RoomsProvider* rooms = nullptr;
    const Room::RoomsProvider* CurrentRoomsProvider() const override { return rooms; }
    const Room::RoomInfo* StartRoom() const override { return nullptr; }
};

class RivalsCreator : public fixtures::RivalsFixture {
protected:
    RivalsCreator()
        : preferences(engine->GetFolders().Data() / engine::Preferences::FileName), flags(preferences) {
        // Without this flag the creator makes no rivals, as the test that deletes the key shows.
        Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
        // One room from x = 50 to 2000 holds every rival's start; the room tracker follows them in it.
        engine::Object& level = ActiveScene().CreateObject("Level");
        engine::Object& hall = level.CreateChild("Hall");
        hall.Add<Objects::QuadrangleArea2DProvider>(
            std::array<engine::Vec2, 4>{engine::Vec2(50.f, 10.f), engine::Vec2(2000.f, 10.f),
                                        engine::Vec2(50.f, -10.f), engine::Vec2(2000.f, -10.f)});
        room = &hall.Add<Room::RoomInfo>();
        // Made after the hall has its area and its RoomInfo, so the room is there when the
        // provider is built from the level.
        rooms = std::make_unique<Room::RoomsProvider>(level);
        levelRooms.rooms = rooms.get();
        characters = &ActiveScene().CreateObject("Characters").Add<Character::CharacterProvider>();
        tracker = std::make_unique<Character::CharactersRoomTracker>(*characters, &levelRooms);
    }
    // The destructor body runs before any member is destroyed, so the tracker lets go while the
    // rooms and events are still alive.
    ~RivalsCreator() override { tracker->Dispose(); }

    /// How many of the creator's rivals the room tracker places in the hall.
    size_t Tracked(const BotsCreator& creator) const {
        size_t n = 0;
        // Each comparison adds 0 or 1. The room is compared by address, so a rival that has no
        // room or another one is not counted.
        for (const auto& bot : creator.ActiveBots()) n += tracker->BotRoom(*bot) == room;
        return n;
    }

    BotsCreator& MakeCreator() {
        auto& object = ActiveScene().CreateObject("Bots");
        auto& creator = object.Add<BotsCreator>(BotsCreator::Settings{},
                                                BotsCreator::Links{&events, tracker.get(), nullptr, nullptr});
        // The counters are shared by all creators of a test and are not reset: createdEvents adds
        // up, while `announced` keeps the size of the latest list only.
        creator.OnBotsCreated.Connect([this](const std::vector<engine::Handle<BotInfo>>& bots) {
            ++createdEvents;
            announced = bots.size();
        });
        return creator;
    }
    /// `count` profiles named Rival1, Rival2, ...
    static std::vector<BotUserData> Profiles(int count) {
        std::vector<BotUserData> profiles(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            profiles[static_cast<size_t>(i)].Nickname = "Rival" + std::to_string(i + 1);
            // The hat differs from profile to profile, so a figure's skin can be traced back to
            // the profile it came from.
            profiles[static_cast<size_t>(i)].Skin.hat = "Hat/Cap" + std::to_string(i + 1);
        }
        return profiles;
    }
    /// Levels whose recordings start at x = 100, 200, ... so a rival's start tells its recording.
    RaceLevel Level(int recordings) {
        RaceLevel level{"Meadow", {}};
        // Three recordings start at 100, 200 and 300. Run(5, 100) ends at 104, and even the eight
        // recordings of the largest level here stay inside the hall, which reaches to 2000.
        for (int i = 0; i < recordings; ++i)
            level.botGhostsPatterns.push_back(WriteRecording(
                "record_Meadow_" + std::to_string(i + 1) + ".json", Run(5, 100.f * float(i + 1))));
        return level;
    }
    void StartLevel(const RaceLevel& level, int profiles) {
        auto& manager = BotsUserDataManager::Instance(engine->GetWorld());
        // The profiles must be in place before LevelStarted is raised, because the creator builds
        // its rivals during that call; tests read ActiveBots right after it without running a
        // frame. Earlier profiles are replaced, not added to.
        manager.Bots = Profiles(profiles);
        events.LevelStarted.Raise(level);
    }

    // Order counts here: `flags` is built on `preferences`. Members are destroyed in reverse, so
    // the tracker goes before the rooms and the level adapter it was given.
    engine::Preferences preferences;
    Corvel::PlayerPrefsStorage flags;
    RaceEvents events;
    OneRoomLevel levelRooms;
    // Points into the scene, which owns the component; it serves only to be compared with the
    // tracker's answers.
    Room::RoomInfo* room = nullptr;
    std::unique_ptr<Room::RoomsProvider> rooms;
    Character::CharacterProvider* characters = nullptr;
    std::unique_ptr<Character::CharactersRoomTracker> tracker;
    int createdEvents = 0;
    size_t announced = 0;
};

TEST_F(RivalsCreator, ThreeRecordingsAndFiveProfilesGiveThreeDifferentRivals) {
    auto& creator = MakeCreator();
    StartLevel(Level(3), 5);
    const auto& bots = creator.ActiveBots();
    ASSERT_EQ(bots.size(), 3u);
    // Sets drop duplicates, so a size of 3 below proves that no two rivals share a start, a name
    // or an identity.
    std::set<float> starts;
    std::set<std::string> names;
    std::set<std::uint64_t> ids;
    for (const auto& bot : bots) {
        starts.insert(bot->GetObject().Position().x);
        names.insert(bot->Nickname());
        ids.insert(bot->Identity().value);
        EXPECT_TRUE(bot->GetObject().CompareTag("Bot"));
        EXPECT_FALSE(bot->Identity().IsPlayer());
        auto* figure = bot->GetObject().Get<fixtures::FakeFigure>();
        EXPECT_EQ(figure->nickname, bot->Nickname());
        EXPECT_EQ(figure->skinName, "Combined_Skin");
        // The hat is the second of the skin parts, after the skin itself, hence index 1.
        EXPECT_EQ(figure->skinParts.at(1), bot->GetBotUserData().Skin.hat);
        EXPECT_LT(figure->opacity, 1.f) << "rivals are see-through";
        EXPECT_EQ(fixtures::ViewOf(*bot).CurrentState(), ViewState::Idle);
    }
    EXPECT_EQ(starts, (std::set<float>{100.f, 200.f, 300.f})) << "each rival replays its own recording";
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(Tracked(creator), 3u);
    // One announcement carries the whole list; rivals are not announced one by one.
    EXPECT_EQ(createdEvents, 1);
    EXPECT_EQ(announced, 3u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RivalsCreator, EightRecordingsAndFiveProfilesGiveFiveRivals) {
    auto& creator = MakeCreator();
    StartLevel(Level(8), 5);
    // The smaller number decides: 8 recordings and 5 profiles give 5 rivals. Which five recordings
    // are used is left open; they just have to differ.
    EXPECT_EQ(creator.ActiveBots().size(), 5u);
    std::set<float> starts;
    for (const auto& bot : creator.ActiveBots()) starts.insert(bot->GetObject().Position().x);
    EXPECT_EQ(starts.size(), 5u);
}

TEST_F(RivalsCreator, NoProfilesOrNoRecordingsOrTheGuideNotDoneMeanNoRivals) {
    auto& creator = MakeCreator();
    StartLevel(Level(0), 5);
    StartLevel(Level(3), 0);
    EXPECT_TRUE(creator.ActiveBots().empty());
    EXPECT_EQ(createdEvents, 1)
        << "a level without recordings announces nothing, one without profiles no one";
    // `announced` starts at 0 as well, so it is createdEvents that proves an empty list was sent.
    EXPECT_EQ(announced, 0u);

    // Deleted before the second creator is made. The first creator still hears the next start, so
    // only the new one's list is checked.
    preferences.DeleteKey(Corvel::PlayerPrefsStorage::GUIDE_LEVEL_COMPLETE);
    auto& beforeGuide = MakeCreator();
    StartLevel(Level(3), 5);
    EXPECT_TRUE(beforeGuide.ActiveBots().empty());
}

TEST_F(RivalsCreator, ARecordingThatCannotBeReadCostsThatOneRivalAndSaysWhy) {
    struct Case {
        std::string name;
        std::optional<std::string> text;  ///< None: the file is not there.
        std::string reason;
    };
    // The rows go from a file that is not there, through text that does not parse, to JSON that
    // parses but breaks a rule of the format. For the last kind the reason must name the place, as
    // in frames[0].action for the value 12.
    const Case cases[] = {
        {"missing.json", std::nullopt, "cannot be read: No such file or directory"},
        {"empty.json", "", "not JSON"},
        {"truncated.json", R"({"frames":[{"position":{"x":1,)", "not JSON"},
        {"no_frames.json", R"({"frames":[]})", "frames: the list is empty"},
        {"bad_state.json",
         R"({"frames":[{"position":{"x":1,"y":0},"action":12,"timestamp":0,"isDeath":false}]})",
         "frames[0].action: 12 is no view state"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round logged, so the count of one error below belongs to this
        // file alone.
        lines.clear();
        errors.clear();
        RaceLevel level = Level(2);
        const auto bad = root / "levels" / c.name;
        if (c.text) Put(bad, *c.text);
        // The bad file comes third, after two good ones. With 5 profiles there would be 3 rivals,
        // so losing one leaves 2.
        level.botGhostsPatterns.push_back(bad);
        auto& creator = MakeCreator();
        StartLevel(level, 5);
        Frame();  // the lost rival's object goes at the end of the frame

        EXPECT_EQ(creator.ActiveBots().size(), 2u);
        EXPECT_EQ(Tracked(creator), 2u);
        EXPECT_EQ(announced, 2u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(bad.string() + ": " + c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("sits this race out"), std::string::npos);
        // The good recordings start at 100 and 200, so a rival at 0 would be one that never took
        // its place.
        for (const auto& bot : creator.ActiveBots()) EXPECT_NE(bot->GetObject().Position().x, 0.f);
        // The old creator has to go, or it would answer the next round's LevelStarted too. Its
        // rivals were given no parent to go down with, so they are looked up and destroyed one by
        // one, and the frame carries it out.
        creator.GetObject().Destroy();
        for (auto* info : engine->GetWorld().FindAll<BotInfo>()) info->GetObject().Destroy();
        Frame();
    }
}

TEST_F(RivalsCreator, ARivalNamedAfterThePlayerIsStillToldApartByIdentity) {
    auto& creator = MakeCreator();
    auto& manager = BotsUserDataManager::Instance(engine->GetWorld());
    // StartLevel would overwrite the profiles with its own names, so this test fills the manager
    // and raises the event itself.
    manager.Bots = Profiles(2);
    manager.Bots[0].Nickname = "Player";
    manager.Bots[1].Nickname = "Player";
    events.LevelStarted.Raise(Level(2));
    ASSERT_EQ(creator.ActiveBots().size(), 2u);
    // Copies, not references: the second start below removes these rivals, and their identities
    // are still needed for comparison.
    const auto a = creator.ActiveBots()[0]->Identity(), b = creator.ActiveBots()[1]->Identity();
    EXPECT_NE(a, ParticipantId::Player());
    EXPECT_NE(b, ParticipantId::Player());
    EXPECT_NE(a, b);

    // At the finish the player is ranked although both rivals carry its name and came first.
    using std::chrono::seconds;
    FinishRanking ranking;
    // Places follow the order of entry: 1, 2, 3. The two repeated entries that follow get no place
    // and leave the count at 3.
    EXPECT_EQ(ranking.TryEnter(a, "Player", seconds(40)), 1);
    EXPECT_EQ(ranking.TryEnter(b, "Player", seconds(41)), 2);
    EXPECT_EQ(ranking.TryEnter(ParticipantId::Player(), "Player", seconds(42)), 3);
    EXPECT_EQ(ranking.TryEnter(ParticipantId::Player(), "Player", seconds(43)), std::nullopt)
        << "a finish counts once";
    EXPECT_EQ(ranking.TryEnter(a, "Player", seconds(44)), std::nullopt);
    ASSERT_EQ(ranking.Count(), 3);
    EXPECT_EQ(ranking.Entries()[2].participant, ParticipantId::Player());

    // A second start makes new rivals with new identities: a finish list of the old ones never matches.
    events.LevelStarted.Raise(Level(2));
    // Replaced rivals may last until the frame ends, so without this frame the search for BotInfo
    // below could still find them.
    Frame();
    ASSERT_EQ(creator.ActiveBots().size(), 2u);
    // Larger than both old values, so numbering goes on across starts and does not begin again.
    EXPECT_GT(creator.ActiveBots()[0]->Identity().value, std::max(a.value, b.value));
    EXPECT_EQ(engine->GetWorld().FindAll<BotInfo>().size(), 2u) << "the old rivals are gone";
}

TEST_F(RivalsCreator, RivalsStandUntilTheRunStartsThenReplayToAWin) {
    auto& creator = MakeCreator();
    StartLevel(Level(1), 5);
    ASSERT_EQ(creator.ActiveBots().size(), 1u);
    BotInfo& bot = *creator.ActiveBots()[0];
    RunFor(1.0);
    EXPECT_EQ(bot.GetObject().Position().x, 100.f) << "the countdown holds everyone at the start";
    events.RunStarted.Raise();
    RunFor(0.3);
    // Leaves room for how the replay moves between recorded points: it asks only for clear
    // progress 0.3 s into the run.
    EXPECT_GT(bot.GetObject().Position().x, 100.5f);
    EXPECT_EQ(fixtures::ViewOf(bot).CurrentState(), ViewState::Run);
    EXPECT_GT(bot.GetObject().LocalScale().x, 0.f) << "it faces its running direction";
    RunFor(1.0);
    // The recording runs from 100 to 104. By 1.3 s it is over, and the rival must rest on the last
    // recorded position exactly, not near it.
    EXPECT_EQ(bot.GetObject().Position().x, 104.f);
    EXPECT_EQ(fixtures::ViewOf(bot).CurrentState(), ViewState::Win);
    EXPECT_EQ(bot.GetObject().Get<fixtures::FakeFigure>()->played.back(), "win");
}

TEST_F(RivalsCreator, TheStockTemplateMakesASilentTranslucentRival) {
    // The rival is built by RivalTemplate itself here, in place of the FakeFigure that other
    // creator tests find on theirs.
    engine->GetWorld().RegisterTemplate("Ghost", [](engine::Object& root) { RivalTemplate{}.Build(root); });
    auto& object = ActiveScene().CreateObject("Bots");
    BotsCreator::Settings settings;
    settings.rivalTemplate = "Ghost";
    // No room tracker is linked, so the creator has to manage without one. The last link becomes
    // the parent of the rivals, as the Parent check shows.
    auto& creator = object.Add<BotsCreator>(settings, BotsCreator::Links{&events, nullptr, nullptr, &object});
    StartLevel(Level(1), 1);
    ASSERT_EQ(creator.ActiveBots().size(), 1u);
    engine::Object& ghost = creator.ActiveBots()[0]->GetObject();
    EXPECT_EQ(ghost.Parent(), &object);
    EXPECT_TRUE(ghost.CompareTag("Bot"));
    auto& figure = fixtures::Need<SilentRivalFigure>(ghost);
    EXPECT_EQ(figure.nickname, "Rival1");
    EXPECT_EQ(figure.skin, "Combined_Skin");
    EXPECT_FLOAT_EQ(figure.opacity, 0.55f);
    EXPECT_EQ(figure.animation, "idle");
    events.RunStarted.Raise();
    RunFor(2.0);
    EXPECT_EQ(figure.animation, "win");
    EXPECT_TRUE(errors.empty());
}

TEST_F(RivalsCreator, AViewRefusesATemplateWithoutItsAnimationsNamingThem) {
    auto& object = ActiveScene().CreateObject("Odd rival");
    auto& figure = object.Add<fixtures::FakeFigure>();
    // Death and win are missing too, yet the expected message names jump alone: the check stops at
    // the first animation it cannot find.
    figure.animations = {"idle", "run"};
    auto& view = object.Add<BotView>();
    try {
        view.InitializeView();
        // Reached only if InitializeView accepts the figure. FAIL throws nothing by default, so
        // the catch below does not swallow it.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "info: There is no animation with name: jump in object: Odd rival");
    }
}

TEST_F(RivalsCreator, TheDeathSkinComesWithTheDeathAnimationAndGoesAfterIt) {
    auto& object = ActiveScene().CreateObject("Ghost");
    auto& figure = object.Add<fixtures::FakeFigure>();
    auto& view = object.Add<BotView>();
    // Given before InitializeView, which is what puts the skin on the figure.
    view.SetGeneratedSkin(CatSkinParts{"Skins/Skins_Night", "Hat/Crown", "Face/Face_Empty", "Body/Empty"});
    view.InitializeView();
    EXPECT_EQ(figure.skinName, "Combined_Skin");
    EXPECT_EQ(figure.skinParts,
              (std::vector<std::string>{"Skins/Skins_Night", "Hat/Crown", "Face/Face_Empty", "Body/Empty"}));
    view.SetState(ViewState::Death);
    EXPECT_EQ(figure.skinName, "death-skin");
    EXPECT_TRUE(view.IsDeathSkin());
    view.SetState(ViewState::Run);
    EXPECT_EQ(figure.skinName, "Combined_Skin");
    // Two states on one animation: the second neither restarts it nor changes the state.
    view.SetState(ViewState::WheelRunningForward);
    // WheelRunningForward plays the same animation as Run, so nothing is added after "run" and the
    // state stays Run. InitializeView leaves no entry in the list either.
    EXPECT_EQ(figure.played, (std::vector<std::string>{"death", "run"}));
    EXPECT_EQ(view.CurrentState(), ViewState::Run);
}

TEST_F(RivalsCreator, ARivalWithoutAProfileLookWearsTheDefaultSkin) {
    auto& object = ActiveScene().CreateObject("Plain");
    auto& figure = object.Add<fixtures::FakeFigure>();
    auto& view = object.Add<BotView>();
    view.SetGeneratedSkin(CatSkinParts{"", "", "", ""});  // a profile that names no part
    view.InitializeView();
    EXPECT_EQ(figure.skinName, "default-skin");
    // Compared with the settings' own default rather than a copied list, so the test follows when
    // that default changes.
    EXPECT_EQ(figure.skinParts, BotView::Settings{}.defaultSkinParts);
    EXPECT_FALSE(view.IsDeathSkin());
}

}  // namespace
}  // namespace Lumiro::Bots
