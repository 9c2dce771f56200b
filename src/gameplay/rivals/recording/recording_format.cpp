/*
 * Converts run recordings between JSON text and RecordingData. Load reads a file and hands its
 * text to Parse, which checks the root and the list, lets ReadFrame check each frame, and compares
 * neighbouring timestamps. The small helpers report the first problem by throwing a Refusal, and
 * Parse catches it, so callers get either a complete recording or an Error, not a partial one.
 * ToText goes the other way, and its member names must match those the reader looks up.
 */
#include "gameplay/rivals/recording/recording_format.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/storage/file_io.h"

namespace Lumiro {
namespace {

using engine::Json;

/// Thrown inside the parser only; Parse turns it into an Error.
struct Refusal {
    std::string reason;
};

// Being noreturn lets the callers use a checked value straight after the test, with no else
// branch.
[[noreturn]] void Refuse(std::string reason) {
    throw Refusal{std::move(reason)};
}

// `where` is the path of the enclosing object and is used only for the message, as in
// `frames[3].position: "x" is missing`.
const Json& Member(const Json& object, std::string_view key, const std::string& where) {
    const Json* m = engine::FindMember(object, key);
    if (!m) Refuse(fmt::format("{}: \"{}\" is missing", where, key));
    return *m;
}

float Number(const Json& object, std::string_view key, const std::string& where) {
    const Json& m = Member(object, key, where);
    // Whole numbers pass too, so 12 is as good a timestamp as 12.0; a quoted "12" is refused.
    if (!m.is_number())
        Refuse(fmt::format("{}.{}: should be a number, not {}", where, key, engine::JsonTypeName(m)));
    return m.get<float>();
}

// Reads the members in a fixed order and stops at the first bad one, so a frame with several
// mistakes is reported for one of them. Members it does not look up are ignored.
RecordingFrame ReadFrame(const Json& frame, const std::string& where) {
    if (!frame.is_object())
        Refuse(fmt::format("{}: should be an object, not {}", where, engine::JsonTypeName(frame)));
    const Json& position = Member(frame, "position", where);
    if (!position.is_object())
        Refuse(
            fmt::format("{}.position: should be an object, not {}", where, engine::JsonTypeName(position)));
    // Braced initialisation evaluates left to right, so x is reported before y when both are
    // missing.
    engine::Vec2 at{Number(position, "x", where + ".position"), Number(position, "y", where + ".position")};

    const Json& action = Member(frame, "action", where);
    // A number written as 1.0 is a floating-point value to the JSON library and is refused here,
    // even though it is whole.
    if (!action.is_number_integer())
        Refuse(fmt::format("{}.action: should be an integer view state, not {}", where, action.dump()));
    // The library holds signed and unsigned integers apart, so each is read in its own type. An
    // unsigned value above ViewStateCount keeps the -1, which avoids narrowing a huge number into
    // one that looks valid. ViewStateCount itself still gets through and is left for
    // ViewStateFromInt to judge.
    std::int64_t value = -1;  // numbers past the signed range are no state either
    if (!action.is_number_unsigned())
        value = action.get<std::int64_t>();
    else if (action.get<std::uint64_t>() <= static_cast<std::uint64_t>(Character::ViewStateCount))
        value = static_cast<std::int64_t>(action.get<std::uint64_t>());
    auto state = Character::ViewStateFromInt(value);
    if (!state)
        Refuse(fmt::format("{}.action: {} is no view state (0 to {})", where, action.dump(),
                           Character::ViewStateCount - 1));

    float timestamp = Number(frame, "timestamp", where);
    const Json& death = Member(frame, "isDeath", where);
    if (!death.is_boolean())
        Refuse(
            fmt::format("{}.isDeath: should be true or false, not {}", where, engine::JsonTypeName(death)));
    return RecordingFrame(at, *state, timestamp, death.get<bool>());
}

}  // namespace

std::string RecordingFormat::ToText(const RecordingData& data) {
    Json frames = Json::array();
    for (const RecordingFrame& f : data.frames) {
        Json position = Json::object();
        position["x"] = f.position.x;
        position["y"] = f.position.y;
        Json frame = Json::object();
        // The frame takes over the finished position, so `position` is not to be used after this.
        frame["position"] = std::move(position);
        frame["action"] = static_cast<int>(f.action);
        frame["timestamp"] = f.timestamp;
        frame["isDeath"] = f.isDeath;
        frames.push_back(std::move(frame));
    }
    Json root = Json::object();
    root["frames"] = std::move(frames);
    return engine::DumpJson(root);
}

// Only a Refusal is turned into an Error; any other exception, such as running out of memory,
// passes through to the caller.
RecordingFormat::Result RecordingFormat::Parse(std::string_view text, std::string_view fileName) {
    Error error{std::string(fileName), {}};
    engine::JsonError jsonError;
    auto json = engine::ParseJson(text, &jsonError);
    if (!json) {
        error.reason = "not JSON: " + jsonError.Describe();
        return error;
    }
    try {
        if (!json->is_object())
            Refuse(fmt::format("the recording should be an object, not {}", engine::JsonTypeName(*json)));
        const Json& frames = Member(*json, "frames", "the recording");
        if (!frames.is_array())
            Refuse(fmt::format("frames: should be a list, not {}", engine::JsonTypeName(frames)));
        // Refusing an empty list means a successful result has at least one frame, so its first
        // frame can be taken as the start.
        if (frames.empty()) Refuse("frames: the list is empty, so there is no run to replay");
        RecordingData data;
        data.frames.reserve(frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            std::string where = fmt::format("frames[{}]", i);
            RecordingFrame frame = ReadFrame(frames[i], where);
            // The first frame has nothing to be compared with. Equal timestamps are accepted: 1.2,
            // 1.2, 1.5 passes, while 1.2, 1.1 is refused at the second frame.
            if (!data.frames.empty() && frame.timestamp < data.frames.back().timestamp)
                Refuse(fmt::format("{}.timestamp: {} comes before the previous frame's {}", where,
                                   frame.timestamp, data.frames.back().timestamp));
            data.frames.push_back(frame);
        }
        return data;
    } catch (const Refusal& refusal) {
        error.reason = refusal.reason;
        return error;
    }
}

RecordingFormat::Result RecordingFormat::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) {
        // The system's message is preferred; without an error code, the reader's own text is used.
        std::string why = text.Code() ? text.Code().message() : text.Error();
        return Error{file.string(), "cannot be read: " + why};
    }
    return Parse(*text, file.string());
}

}  // namespace Lumiro
