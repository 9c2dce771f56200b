#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/rivals/participant_id.h"

namespace Lumiro {

/// The order of arrival at a level's finish: each participant, told apart by identity (names shown may
/// repeat, the player's included), is entered once; its position in the list is its place minus one.
/// Lives with its level.
class FinishRanking {
public:
    struct Entry {
        ParticipantId participant;
        std::string displayName;
        Utilities::TimeSpan finishTime{};
    };

    /// Enters the participant and answers its place (1 for the first); nothing when it was already in.
    std::optional<int> TryEnter(ParticipantId participant, std::string displayName, Utilities::TimeSpan time);
    [[nodiscard]] bool Contains(ParticipantId participant) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return finishedParticipants; }
    [[nodiscard]] int Count() const { return static_cast<int>(finishedParticipants.size()); }

private:
    std::vector<Entry> finishedParticipants;
};

}  // namespace Lumiro
