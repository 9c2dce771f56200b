#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "gameplay/rivals/recording/recording_data.h"

namespace Lumiro {

/// The file format of run recordings, the one definition for the recorder and the rivals.
///
/// A recording is the JSON text of one object with the member "frames", an array of frames in the
/// order they were taken; each frame has "position" (an object of "x" and "y", world units), "action"
/// (the integer of a ViewState), "timestamp" (seconds, a number) and "isDeath" (true or false), in
/// this order:
///
///     {"frames":[{"position":{"x":1.5,"y":-2.0},"action":1,"timestamp":12.4,"isDeath":false}]}
///
/// Floats are written in their shortest exact form, so writing and reading give the same frames.
/// Files ship beside each level ("record_1.json", ...) and are made by CharacterRecorder.
class RecordingFormat {
public:
    /// Why a text or file is not a recording. `reason` says what is wrong and where
    /// ("frames[3].action: 9 is no view state (0 to 7)"); `file` names the source.
    struct Error {
        std::string file;
        std::string reason;
        /// "levels/meadow/record_2.json: frames[3].action: ..."
        [[nodiscard]] std::string Describe() const { return file + ": " + reason; }
    };
    using Result = std::variant<RecordingData, Error>;

    /// The compact JSON text of a recording.
    [[nodiscard]] static std::string ToText(const RecordingData& data);

    /// Reads a recording. Refused: text that is not JSON, a root that is no object, a missing or
    /// non-array "frames", an empty list, a frame that is no object, a missing or non-numeric
    /// position or timestamp, an action that is not an integer from 0 to 7, an isDeath that is not a
    /// boolean, and a timestamp below the one before it. `fileName` only names the source.
    [[nodiscard]] static Result Parse(std::string_view text, std::string_view fileName);

    /// Reads and parses a file; a file that cannot be read is refused with the system's reason.
    [[nodiscard]] static Result Load(const std::filesystem::path& file);
};

}  // namespace Lumiro
