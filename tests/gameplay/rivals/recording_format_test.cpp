/*
 * Pins down the text form of a recording: what is written, what is accepted and how a refusal
 * reads. ToText turns a recording into JSON, and Parse gives back either the recording or an Error
 * holding the file and the reason. Refusals therefore arrive as values to be checked with
 * holds_alternative, not as exceptions. Load does the same from a path and reports a file it
 * cannot read through the same Error.
 */
#include "gameplay/rivals/recording/recording_format.h"

#include <gtest/gtest.h>

#include "rivals_fixture.h"

namespace Lumiro {
namespace {

using Character::ViewState;

TEST(RivalsRecordingFormat, WritesTheDocumentedShapeAndReadsBackExactly) {
    // The numbers are chosen to be hard to write. Near 1e6 neighbouring floats lie 0.0625 apart,
    // so the last timestamp is the very next float and one lost digit would merge the two. The
    // first two frames share a timestamp, which is allowed: time may stand still but not run back.
    RecordingData data({
        {{1.5f, -2.f}, ViewState::Run, 12.4f, false},
        {{0.1f, 1e-7f}, ViewState::Death, 12.4f, true},
        {{-1234.567f, 3.3333333f}, ViewState::WheelRunningBackward, 1e6f + 0.0625f, false},
    });
    std::string text = RecordingFormat::ToText(data);
    // The prefix fixes the order of the members, the number 1 for Run, and that a whole float
    // keeps its decimal part, as in -2.0.
    const std::string first =
        R"({"frames":[{"position":{"x":1.5,"y":-2.0},"action":1,"timestamp":12.4,"isDeath":false},)";
    EXPECT_EQ(text.rfind(first, 0), 0u) << text;
    auto read = RecordingFormat::Parse(text, "record_Meadow_1.json");
    ASSERT_TRUE(std::holds_alternative<RecordingData>(read))
        << std::get<RecordingFormat::Error>(read).Describe();
    EXPECT_EQ(std::get<RecordingData>(read),
              data);  // bit for bit: floats are written in their shortest exact form
    // Writing the parsed recording again gives the same text, so loading and saving does not alter
    // a file.
    EXPECT_EQ(RecordingFormat::ToText(std::get<RecordingData>(read)), text);
}

TEST(RivalsRecordingFormat, AcceptsAnyJsonNumberAndExtraMembers) {
    // Here x and the timestamp are whole numbers and y is 2e1, which reads as 20. The members
    // "version" and "note" are unknown to the format and are passed over.
    auto read = RecordingFormat::Parse(
        R"({"version":2,"frames":[{"position":{"x":1,"y":2e1},"action":0,"timestamp":3,"isDeath":false,"note":"x"}]})",
        "r.json");
    ASSERT_TRUE(std::holds_alternative<RecordingData>(read));
    EXPECT_EQ(std::get<RecordingData>(read).frames.at(0),
              RecordingFrame({1.f, 20.f}, ViewState::Idle, 3.f, false));
}

TEST(RivalsRecordingFormat, RefusesWhatIsNoRecordingNamingTheFileAndThePlace) {
    // The inside of a valid frame at 0.2 s. The two cases that use it put the faulty frame second,
    // which shows that the place in the message counts frames: frames[1].
    const std::string good = R"("position":{"x":0,"y":0},"action":1,"timestamp":0.2,"isDeath":false)";
    struct Case {
        std::string text;
        std::string reason;
    };
    // The cases go from the outside in: text that is no JSON, then the top object, the list, a
    // frame, and single values. Action 8 is the first number past the range, and 0.1 s fails
    // because the frame before it stands at 0.2.
    const Case cases[] = {
        {"", "not JSON: line 1"},
        {R"({"frames":[)", "not JSON"},
        {"[]", "the recording should be an object, not array"},
        {"{}", "\"frames\" is missing"},
        {R"({"frames":{}})", "frames: should be a list, not object"},
        {R"({"frames":[]})", "frames: the list is empty"},
        {R"({"frames":[3]})", "frames[0]: should be an object, not number"},
        {R"({"frames":[{"action":1,"timestamp":0,"isDeath":false}]})", "frames[0]: \"position\" is missing"},
        {R"({"frames":[{"position":{"x":"1","y":0},"action":1,"timestamp":0,"isDeath":false}]})",
         "frames[0].position.x: should be a number, not string"},
        {R"({"frames":[{"position":{"x":1},"action":1,"timestamp":0,"isDeath":false}]})",
         "frames[0].position: \"y\" is missing"},
        {"{\"frames\":[{" + good +
             "},{\"position\":{\"x\":0,\"y\":0},\"action\":8,\"timestamp\":1,\"isDeath\":false}]}",
         "frames[1].action: 8 is no view state (0 to 7)"},
        {R"({"frames":[{"position":{"x":0,"y":0},"action":-1,"timestamp":0,"isDeath":false}]})",
         "-1 is no view state"},
        {R"({"frames":[{"position":{"x":0,"y":0},"action":1.5,"timestamp":0,"isDeath":false}]})",
         "frames[0].action: should be an integer view state, not 1.5"},
        {R"({"frames":[{"position":{"x":0,"y":0},"action":1,"timestamp":null,"isDeath":false}]})",
         "frames[0].timestamp: should be a number, not null"},
        {R"({"frames":[{"position":{"x":0,"y":0},"action":1,"timestamp":0,"isDeath":0}]})",
         "frames[0].isDeath: should be true or false, not number"},
        {"{\"frames\":[{" + good +
             "},{\"position\":{\"x\":0,\"y\":0},\"action\":1,\"timestamp\":0.1,\"isDeath\":false}]}",
         "frames[1].timestamp: 0.1 comes before the previous frame's 0.2"},
    };
    for (const auto& c : cases) {
        // The path serves as a label for the message. The text comes from the first argument, and
        // no such file has been written.
        auto read = RecordingFormat::Parse(c.text, "levels/meadow/record_2.json");
        ASSERT_TRUE(std::holds_alternative<RecordingFormat::Error>(read)) << c.text;
        const auto& error = std::get<RecordingFormat::Error>(read);
        EXPECT_EQ(error.file, "levels/meadow/record_2.json");
        // The reason is searched for the expected part, so a case may leave out details such as
        // the JSON parser's own wording.
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.text << "\n gave: " << error.reason;
        EXPECT_EQ(error.Describe().rfind("levels/meadow/record_2.json: ", 0), 0u);
    }
}

TEST(RivalsRecordingFormat, AFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
    auto read = RecordingFormat::Load("/nonexistent/record_Meadow_9.json");
    ASSERT_TRUE(std::holds_alternative<RecordingFormat::Error>(read));
    // The end of the message is the system's text for a missing file on Linux and macOS, so this
    // comparison depends on the platform.
    EXPECT_EQ(std::get<RecordingFormat::Error>(read).Describe(),
              "/nonexistent/record_Meadow_9.json: cannot be read: No such file or directory");
}

}  // namespace
}  // namespace Lumiro
