/*
 * Checks when a CharacterRecorder takes a frame, what it puts in it and which file it writes.
 * RunStarted opens the sampling, after which RunCat moves the cat and steps the engine so that
 * positions and timestamps grow together. Small fakes linked into the recorder supply state, death
 * and level name; the closing test leaves them out, so the recorder must read the cat's own
 * components. Saving ends the sampling, and the saved file is loaded again for comparison.
 */
#include "gameplay/rivals/recording/character_recorder.h"

#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/rivals/race_events.h"
#include "rivals_fixture.h"

namespace Lumiro {
namespace {

using Character::ViewState;

// Tests switch `dead` on while `state` stays Run, so a Death action in a recorded frame must come
// from the recorder itself.
struct FakeCat final : IRecordedCharacter {
    ViewState state = ViewState::Run;
    bool dead = false;
    ViewState CurrentViewState() const override { return state; }
    bool IsDead() const override { return dead; }
};

struct FakeLevel final : IRecordingLevel {
    std::string CurrentLevelInstanceName() const override { return "Meadow"; }
};

/// The cat's own parts, as the recorder finds them through its CharacterObject.
class StillFsm final : public Character::FSM::NetworkCharacterFSM {
public:
    bool dead = false;
    bool IsDead() const override { return dead; }
    // Does nothing, so `dead` changes only when the test sets it.
    void OnUpdate() override {}

protected:
    SimpleFSM::IState* InitializeStates() override { return nullptr; }
};

class ShownState final : public engine::Component, public Character::ICharacterView {
public:
    // Differs from FakeCat's Run, so a frame that says Jump was read from this view.
    ViewState state = ViewState::Jump;
    void SetState(ViewState s) override { state = s; }
    ViewState CurrentState() const override { return state; }
    bool HasCurrentTrack() const override { return true; }
    bool IsMixing() const override { return false; }
    Character::CharacterViewData GetCharacterViewData() const override { return {state, 0}; }
};

class RivalsRecorder : public fixtures::RivalsFixture {
protected:
    CharacterRecorder& MakeRecorder(bool enable) {
        CharacterRecorder::Settings settings;
        settings.enableRecord = enable;
        cat = &ActiveScene().CreateObject("Cat");
        // The recorder sits on the cat itself, so moving `cat` moves what it samples. The links
        // point to fixture members, which must outlive the recorder's use of them.
        return cat->Add<CharacterRecorder>(settings, CharacterRecorder::Links{&events, &level, &character});
    }
    /// Moves the cat a little each frame, as a run would.
    void RunCat(double seconds) {
        // Adding up 1/60 rounds a little each time. The margin of 1e-9 keeps a sum just under the
        // end from causing one more frame: 1 second gives 60 frames, not 61.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            // Moved before the frame runs, so the recorder sees the new position within that same
            // frame.
            cat->SetPosition(cat->Position2() + engine::Vec2(0.1f, 0.f));
            Frame();
        }
    }

    RaceEvents events;
    FakeLevel level;
    FakeCat character;
    engine::Object* cat = nullptr;
};

TEST_F(RivalsRecorder, ACountdownThenATenSecondRunGivesAFrameEveryFifthOfASecond) {
    auto& recorder = MakeRecorder(true);
    RunFor(3.0);  // the countdown: nothing is taken before the run starts
    EXPECT_TRUE(recorder.RecordedFrames().empty());
    const double runStart = engine->GetTime().time;
    events.RunStarted.Raise();
    EXPECT_TRUE(Logged("Record Started"));
    RunCat(10.0);

    const auto& frames = recorder.RecordedFrames();
    // A sample can fall only on an engine frame. At 12 frames apart, exactly 0.2 s, 600 frames
    // give 50 samples; if rounding pushes each to the 13th, they give 47. The bounds of 45 and 51
    // allow for both.
    EXPECT_GE(frames.size(), 45u);
    EXPECT_LE(frames.size(), 51u);
    EXPECT_NEAR(frames.front().timestamp, runStart + 1.0 / 60.0, 1e-3) << "the first frame comes at once";
    for (size_t i = 1; i < frames.size(); ++i) {
        // The small tolerance covers float rounding in the stored timestamps.
        EXPECT_GE(frames[i].timestamp - frames[i - 1].timestamp, 0.2f - 1e-4f);
        EXPECT_GT(frames[i].position.x, frames[i - 1].position.x);
        EXPECT_EQ(frames[i].action, ViewState::Run);
        EXPECT_FALSE(frames[i].isDeath);
    }
}

TEST_F(RivalsRecorder, ADeathTakesAFrameEveryFrameAndTheIntervalResumesAfterIt) {
    auto& recorder = MakeRecorder(true);
    events.RunStarted.Raise();
    RunCat(1.0);
    const size_t before = recorder.RecordedFrames().size();
    character.dead = true;
    RunFor(1.0);
    character.dead = false;
    const auto& frames = recorder.RecordedFrames();
    // One second is 60 engine frames, and while the cat is dead each of them is taken, against
    // about 5 a second on the interval.
    ASSERT_EQ(frames.size(), before + 60);
    for (size_t i = before; i < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].isDeath);
        EXPECT_EQ(frames[i].action, ViewState::Death);
        EXPECT_GT(frames[i].timestamp, frames[i - 1].timestamp);
    }
    // Death frames leave the interval's clock alone, so the first frame after comes at once.
    Frame();
    // `frames` refers to the recorder's own list, so it has grown by now. The last interval sample
    // is more than a second old, far beyond 0.2 s, so one frame is enough.
    ASSERT_EQ(frames.size(), before + 61);
    EXPECT_FALSE(frames.back().isDeath);
}

TEST_F(RivalsRecorder, SwitchedOffItTakesNothingAndWritesNothing) {
    auto& recorder = MakeRecorder(false);
    events.RunStarted.Raise();
    RunCat(2.0);
    EXPECT_TRUE(recorder.RecordedFrames().empty());
    // Both ways of saving must decline: one by an empty path, the other by false, and neither
    // leaves a file behind.
    EXPECT_TRUE(recorder.SaveRecording().empty());
    EXPECT_FALSE(recorder.SaveRecordingAs(root / "x.json"));
    EXPECT_FALSE(std::filesystem::exists(root / "x.json"));
    EXPECT_FALSE(std::filesystem::exists(engine->GetFolders().Recordings() / "record_Meadow_1.json"));
}

TEST_F(RivalsRecorder, TheFileTakesTheFirstFreeNumberForTheLevel) {
    const auto folder = engine->GetFolders().Recordings();
    Put(folder / "record_Meadow_2.json", "{}");
    // With number 2 taken and 1 free, the gap is filled: the search goes up from 1 and does not
    // continue after the highest.
    EXPECT_EQ(CharacterRecorder::FirstFreeFileName(folder, "Meadow"), "record_Meadow_1.json");
    Put(folder / "record_Meadow_1.json", "{}");
    EXPECT_EQ(CharacterRecorder::FirstFreeFileName(folder, "Meadow"), "record_Meadow_3.json");
    // Numbers are counted per level name, so Meadow's files do not hold back Caves.
    EXPECT_EQ(CharacterRecorder::FirstFreeFileName(folder, "Caves"), "record_Caves_1.json");
}

TEST_F(RivalsRecorder, SavingWritesWhatWasRecordedAndStopsSampling) {
    auto& recorder = MakeRecorder(true);
    Frame();
    events.RunStarted.Raise();
    RunCat(1.0);
    const auto file = recorder.SaveRecording();
    EXPECT_EQ(file, engine->GetFolders().Recordings() / "record_Meadow_1.json");
    EXPECT_TRUE(Logged("Record Saved: " + file.string()));
    auto read = RecordingFormat::Load(file);
    ASSERT_TRUE(std::holds_alternative<RecordingData>(read));
    // Compared for equality, so writing and reading back must lose no precision.
    EXPECT_EQ(std::get<RecordingData>(read).frames, recorder.RecordedFrames());
    const size_t count = recorder.RecordedFrames().size();
    RunCat(1.0);
    EXPECT_EQ(recorder.RecordedFrames().size(), count);

    // The tool that remakes a level's recordings writes straight to the level's own file.
    EXPECT_TRUE(recorder.SaveRecordingAs(root / "levels" / "meadow" / "record_Meadow_1.json"));
    EXPECT_TRUE(std::holds_alternative<RecordingData>(
        RecordingFormat::Load(root / "levels/meadow/record_Meadow_1.json")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(RivalsRecorder, WithoutALinkItReadsTheCatItSitsOn) {
    engine::Object& body = ActiveScene().CreateObject("Cat");
    auto& fsm = body.Add<StillFsm>();
    auto& view = body.Add<ShownState>();
    Character::CharacterObject::Parts parts;
    parts.networkCharacterFSM = &fsm;
    parts.characterView = &view;
    body.Add<Character::CharacterObject>(parts);
    CharacterRecorder::Settings settings;
    settings.enableRecord = true;
    // The recorder sits on a child and is linked to the events alone, so it must find the
    // CharacterObject on the parent to learn state and death.
    auto& recorder =
        body.CreateChild("Recorder").Add<CharacterRecorder>(settings, CharacterRecorder::Links{&events});
    RunFor(0.5);  // a countdown
    events.RunStarted.Raise();
    Frame();
    ASSERT_EQ(recorder.RecordedFrames().size(), 1u);
    EXPECT_EQ(recorder.RecordedFrames().back().action, ViewState::Jump);
    fsm.dead = true;
    // Just one frame after the first sample, well within the 0.2 s interval, so this frame is
    // taken because of the death.
    Frame();
    EXPECT_TRUE(recorder.RecordedFrames().back().isDeath);
    EXPECT_EQ(recorder.ChosenFile().filename(), "record_Level_1.json") << "no level named: a plain name";
}

}  // namespace
}  // namespace Lumiro
